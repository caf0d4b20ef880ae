// The advanced panel's bulk start and end weeks, and the help link.
#include "app/shell.h"
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

class Advanced : public CourseEditor {
 protected:
  void SetUp() override {
    Term("20", 7);
    StartAndRoute();
    Editor().Show();
    for (int k = 0; k < kCellCount; ++k)
      for (Parity p : {Parity::Odd, Parity::Even}) {
        Store().SetStartWeek(p, k, "2");
        Store().SetEndWeek(p, k, "15");
      }
  }
};

TEST_F(Advanced, OpensWithTheCurrentWeekAndTheWeeksOfTermAndGoesBack) {
  orvenda::ui::CourseEditor& f = Editor();
  Drive().Click("Form10.Command6");
  EXPECT_FALSE(f.WeekSettingsPanel.Visible());
  EXPECT_TRUE(f.AdvancedPanel.Visible());
  EXPECT_EQ(f.CurrentWeekLine.Caption(), "当前周是本学期第 7 周");
  EXPECT_EQ(f.BulkParitySelector.Text(), "单周");
  EXPECT_EQ(f.BulkEdgeSelector.Text(), "开课");
  EXPECT_EQ(f.BulkWeekSelector.Items(), WeekEntries(20));
  EXPECT_EQ(f.BulkWeekSelector.Text(), "1");
  EXPECT_EQ(f.AdvancedButton.Caption(), "<< 返回");
  EXPECT_FALSE(f.BasicPanelShown);
  Drive().Click("Form10.Command6");
  EXPECT_TRUE(f.WeekSettingsPanel.Visible());
  EXPECT_FALSE(f.AdvancedPanel.Visible());
  EXPECT_EQ(f.AdvancedButton.Caption(), "高级 >>");
  EXPECT_TRUE(f.BasicPanelShown);
}

struct BulkCase {
  const char* name;
  int parity, edge;                           // entries of the two lists
  bool oddStart, oddEnd, evenStart, evenEnd;  // which lists become the week
};
void PrintTo(const BulkCase& c, std::ostream* os) { *os << c.name; }

class AdvancedBulk : public Advanced, public ::testing::WithParamInterface<BulkCase> {};

TEST_P(AdvancedBulk, SetsTheChosenEdgeOfTheChosenCoursesInEveryCell) {
  const BulkCase& c = GetParam();
  Drive().Click("Form10.Command6");
  Drive().Choose("Form10.Combo8", c.parity);
  Drive().Choose("Form10.Combo9", c.edge);
  Drive().Choose("Form10.Combo10", 17);  // "18", after every stored end week
  Drive().Click("Form10.Command7");
  for (int k = 0; k < kCellCount; ++k) {
    EXPECT_EQ(Store().StartWeek(Parity::Odd, k), c.oddStart ? "18" : "2") << k;
    EXPECT_EQ(Store().EndWeek(Parity::Odd, k), c.oddEnd ? "18" : "15") << k;
    EXPECT_EQ(Store().StartWeek(Parity::Even, k), c.evenStart ? "18" : "2") << k;
    EXPECT_EQ(Store().EndWeek(Parity::Even, k), c.evenEnd ? "18" : "15") << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvancedBulk,
                         ::testing::Values(BulkCase{"OddStart", 0, 0, true, false, false, false},
                                           BulkCase{"OddEnd", 0, 1, false, true, false, false},
                                           BulkCase{"EvenStart", 1, 0, false, false, true, false},
                                           BulkCase{"EvenEnd", 1, 1, false, false, false, true},
                                           BulkCase{"BothStart", 2, 0, true, false, true, false},
                                           BulkCase{"BothEnd", 2, 1, false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lists whose files hold more lines than cells: the rebuilt ones hold one item per cell, here
// and in the files written at exit; the list not chosen keeps its extra lines.
TEST_F(CourseEditor, TheAdvancedOkRebuildsEachChosenListWithOneItemPerCell) {
  Term("20", 7);
  SetFileItem("zordz1.dat", 37, "9");  // odd start weeks: 38 lines
  SetFileItem("zorsz1.dat", 35, "9");  // even start weeks: 36 lines
  SetFileItem("zorsz2.dat", 37, "9");  // even end weeks: 38 lines, not chosen
  StartAndRoute();
  Editor().Show();
  Drive().Click("Form10.Command6");
  Drive().Choose("Form10.Combo8", 2);   // "单双周"
  Drive().Choose("Form10.Combo9", 0);   // "开课"
  Drive().Choose("Form10.Combo10", 2);  // "3"
  Drive().Click("Form10.Command7");
  const std::vector<std::string> week3(kCellCount, "3");
  EXPECT_EQ(Store().Items(StoreList::OddStartWeekList), week3);
  EXPECT_EQ(Store().Items(StoreList::EvenStartWeekList), week3);
  EXPECT_EQ(Store().Count(StoreList::EvenEndWeekList), 38);
  app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  EXPECT_EQ(FileItems("zordz1.dat"), week3);
  EXPECT_EQ(FileItems("zorsz1.dat"), week3);
  EXPECT_EQ(FileItems("zorsz2.dat").size(), 38u);
  EXPECT_EQ(FileItems("zorsz2.dat")[37], "9");
}

// A damaged store: indices outside their lists select nothing, run nothing and store nothing.
TEST_F(CourseEditor, ADamagedWeekCountSelectsNothingAndNothingIsStoredThroughIt) {
  Term("20", 3);
  StartAndRoute();
  Main().TermWeeksLabel.Caption("abc");
  Reload();
  Editor().Show();
  Store().SetStartWeek(Parity::Odd, 0, "4");
  Store().SetEndWeek(Parity::Odd, 0, "30");
  Drive().Click("Form10.Command6");
  EXPECT_TRUE(Editor().BulkWeekSelector.Items().empty());
  Drive().Click("Form10.Command7");
  EXPECT_EQ(Store().StartWeek(Parity::Odd, 0), "4");
  // A subject box click chooses the stored weeks of term, here beyond the list: nothing is
  // clamped, and the cell's weeks are not stored back.
  Store().SetText(text::WeeksOfTerm, "99");
  Drive().Click("Form10.Command6");
  Drive().Choose("Form10.Combo1", 0);
  Drive().Click("Form10.Text1");
  EXPECT_EQ(Editor().TermWeeksSelector.ListIndex(), -1);
  EXPECT_EQ(Store().EndWeek(Parity::Odd, 0), "30");
  EXPECT_EQ(Store().StartWeek(Parity::Odd, 0), "4");
  EXPECT_EQ(Text(text::WeeksOfTerm), "99");
}

TEST_F(CourseEditor, TheHelpLinkStartsTheHelpProgramByItsPathEveryTime) {
  StartAndRoute();
  Editor().Show();
  Drive().MoveTo("Form10.Label22");
  EXPECT_EQ(Status(), "^_^您可以单击此处查看帮助选项");
  EXPECT_EQ(Editor().HelpLink.ForeColor(), 0xFFu);
  Drive().Click("Form10.Label22");
  Drive().Click("Form10.Label22");
  const auto starts = world.EffectsOf("start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].detail, folder.Text() + "\\Tindrel.exe");
  EXPECT_EQ(Editor().HelpLink.ForeColor(), 0xFF0000u);  // back to idle by its own click
  EXPECT_FALSE(Editor().HelpLink.Font().underline);
  EXPECT_EQ(Editor().HelpLink.MousePointer(), forms::MousePointer::Custom);
  EXPECT_TRUE(world.boxes.empty());
}

TEST_F(CourseEditor, AHelpProgramThatCannotStartIsToldAndTheProgramGoesOn) {
  StartAndRoute();
  std::filesystem::remove(folder.File("\\Tindrel.exe"));
  Editor().Show();
  world.AnswerBox(desktop::vbOK, "Tindrel.exe");
  Drive().Click("Form10.Label22");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].style, 48);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  EXPECT_TRUE(Shown(Editor()));
  EXPECT_FALSE(session->Ended());
}

}  // namespace
}  // namespace orvenda::test
