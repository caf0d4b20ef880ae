// Apply: the period times and the chosen weekday's subjects stored by one rule, the grid shown
// with this week's courses.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

// What an empty or blank-only box is stored as; typing this text stores it unchanged.
const std::string kEmpty(orvenda::kEmptyCellText);

class Apply : public CourseEditor {
 protected:
  void SetUp() override {
    // A 20-week term with week 3 current.
    Term("20", 3);
    // Set to "0" here so that Apply can be seen setting it to "1".
    SetFlag(flag::WeekOverflowRule, "0");
    StartAndRoute();
    Editor().Show();
  }
};

struct StoredTextCase {
  const char* name;
  std::string typed, stored;
};
void PrintTo(const StoredTextCase& c, std::ostream* os) { *os << c.name; }

class ApplyStoredText : public Apply, public ::testing::WithParamInterface<StoredTextCase> {};

// Subject box p of weekday d is cell d*5+p, so weekday 2 maps box 1 to cell 11 and box 4 to cell
// 14.
TEST_P(ApplyStoredText, EveryBoxIsStoredByTheSameRule) {
  const StoredTextCase& c = GetParam();
  Drive().Choose("Form10.Combo1", 2);
  orvenda::ui::CourseEditor& f = Editor();
  // Texts are set directly, not typed, so line ends and blanks reach the box as written.
  f.SubjectBox(Parity::Odd, 1).Text(c.typed);
  f.SubjectBox(Parity::Even, 4).Text(c.typed);
  f.PeriodTimeBox(3).Text(c.typed);
  Drive().Click("Form10.Command2");
  EXPECT_EQ(Store().Subject(Parity::Odd, 11), c.stored);
  EXPECT_EQ(Store().Subject(Parity::Even, 14), c.stored);
  EXPECT_EQ(Store().PeriodTime(3), c.stored);
  EXPECT_EQ(Main().PeriodTimeCell(3).Caption(), c.stored);
  // Apply stores the trimmed text but leaves the box as it was.
  EXPECT_EQ(f.SubjectBox(Parity::Odd, 1).Text(), c.typed);  // the box keeps what was typed
  // What is stored reads back the same from the files.
  Store().Save();
  EXPECT_EQ(FileSubject(Parity::Odd, 11), c.stored);
  // The odd subject list keeps the period times from item 35, so period 3 is item 38.
  EXPECT_EQ(FileItem(ListFile(orvenda::StoreList::OddSubjectList), 38), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplyStoredText,
                         ::testing::Values(StoredTextCase{"Plain", "高等数学", "高等数学"},
                                           StoredTextCase{"BlanksAround", "  英语 ", "英语"},
                                           StoredTextCase{"Empty", "", kEmpty},
                                           StoredTextCase{"OnlyBlanks", "   ", kEmpty},
                                           StoredTextCase{"EightBlanksKept", kEmpty, kEmpty},
                                           StoredTextCase{"ATabIsNoBlank", "\t", "\t"},
                                           StoredTextCase{"LineEndsBecomeBlanks",
                                                          "物理\r\n实验\r课\n", "物理 实验 课"},
                                           // Characters outside GBK are kept, not written as '?'.
                                           StoredTextCase{"BeyondGbk", "𠀀课€😀", "𠀀课€😀"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Apply, StoresOnlyTheChosenWeekdayAndShowsThisWeeksCourses) {
  SetFlag(flag::ShowAllCourses, "1");
  // Cell 20 is Friday's box 0 (4*5+0); weeks 5 to 9 do not include week 3.
  Store().SetStartWeek(Parity::Odd, 20, "5");  // Friday 1--2 from week 5: not this week's
  Store().SetEndWeek(Parity::Odd, 20, "9");
  Drive().Choose("Form10.Combo1", 4);
  const std::vector<std::string> before = Store().Items(orvenda::StoreList::OddSubjectList);
  Editor().SubjectBox(Parity::Odd, 0).Text("化学");
  const size_t sounds = Sounds().size();
  Drive().Click("Form10.Command2");
  std::vector<std::string> after = Store().Items(orvenda::StoreList::OddSubjectList);
  EXPECT_EQ(after[20], "化学");
  // Only cell 20 and items 35 to 39, the period times, may differ after Apply.
  after[20] = before[20];
  for (int p = 0; p < 5; ++p) after[35 + p] = before[35 + p];
  EXPECT_EQ(after, before);
  EXPECT_EQ(Flag(flag::WeekOverflowRule), "1");
  // After Apply the cell shows the hidden text, as week 3 lies before its start week 5.
  EXPECT_EQ(Main().GridCell(20).Caption(), std::string(orvenda::kHiddenCellText));
  // Apply plays exactly one sound.
  ASSERT_EQ(Sounds().size(), sounds + 1);
  EXPECT_EQ(Sounds().back(), "\\Start.wav");
  EXPECT_EQ(Editor().MousePointer(), forms::MousePointer::Default);
}

TEST_F(Apply, ALineEndInTheTimetableNameBecomesABlankBeforeItIsStored) {
  Editor().TimetableNameBox.Text("我的\r\n课表\n");
  // Each line end, CR LF or a lone LF, becomes one blank as soon as it enters the box.
  EXPECT_EQ(Editor().TimetableNameBox.Text(), "我的 课表 ");
  Drive().Click("Form10.Command2");
  // The trailing blank left by the last line end is trimmed when stored.
  EXPECT_EQ(Text(text::TimetableName), "我的 课表");
}

// With no weekday chosen, subject boxes belong to no cell and are not stored.
TEST_F(Apply, WithNoWeekdayChosenStoresOnlyThePeriodTimes) {
  const std::vector<std::string> before = Store().Items(orvenda::StoreList::EvenSubjectList);
  Editor().SubjectBox(Parity::Even, 0).Text("化学");
  Editor().PeriodTimeBox(0).Text(" 8:00 ");
  Drive().Click("Form10.Command2");
  EXPECT_EQ(Store().PeriodTime(0), "8:00");
  EXPECT_EQ(Store().Items(orvenda::StoreList::EvenSubjectList), before);
}

TEST_F(Apply, CopyAndClearChangeOnlyTheBoxesUntilApplied) {
  Drive().Choose("Form10.Combo1", 0);
  orvenda::ui::CourseEditor& f = Editor();
  f.SubjectBox(Parity::Odd, 0).Text(" 语文 ");
  f.SubjectBox(Parity::Odd, 1).Text("");
  const std::string stored = Store().Subject(Parity::Even, 0);
  // Copies each odd box to its even box as typed, blanks and empties included, without storing.
  Drive().Click("Form10.Label30");
  EXPECT_EQ(f.SubjectBox(Parity::Even, 0).Text(), " 语文 ");
  EXPECT_EQ(f.SubjectBox(Parity::Even, 1).Text(), "");
  EXPECT_EQ(Store().Subject(Parity::Even, 0), stored);
  // Clears the five period time boxes and leaves the subjects.
  Drive().Click("Form10.Label32");
  for (int p = 0; p < 5; ++p) EXPECT_EQ(f.PeriodTimeBox(p).Text(), "") << p;
  EXPECT_EQ(f.SubjectBox(Parity::Even, 0).Text(), " 语文 ");
  // Clears every subject box of both parities.
  Drive().Click("Form10.Label31");
  for (Parity r : {Parity::Odd, Parity::Even})
    for (int p = 0; p < 5; ++p) EXPECT_EQ(f.SubjectBox(r, p).Text(), "") << p;
  // Weekday 0 is chosen, so its cells 0 to 4 in both lists are stored as the empty text.
  Drive().Click("Form10.Command2");
  for (Parity r : {Parity::Odd, Parity::Even})
    for (int p = 0; p < 5; ++p) EXPECT_EQ(Store().Subject(r, p), kEmpty) << p;
}

}  // namespace
}  // namespace orvenda::test
