/*
 * Tests how pointer moves over the timetable window change the status line, the highlight colours
 * and the day-summary popup. The Hover fixture gives the term-week and name labels known captions,
 * reads which of Label1 to Label40 carry the highlight colour, and moves to a bare spot of the
 * background. The parameterised suites Hints and DaySummary run one table row each, and their
 * PrintTo and name generators label rows by control or case name. Most tests make several moves in
 * order and check the state the last move left, so the sequence itself is under test.
 */
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_looks.h"
#include "menus/picture_collection_menu.h"
#include "password/password_menu.h"
#include "support/main_window_fixture.h"

namespace orvenda::test {
namespace {

// kYellow marks the hovered label, kMagenta is the idle colour of the two week labels, and kGreen
// is the idle text of menu items (the same value as kIdleText in the menu tests).
constexpr forms::Color kYellow = 0xFFFF, kGreen = 0x8000, kMagenta = 0xFF00FF;
// The status text that a move onto the bare background writes back.
const std::string kWelcome = "^_^欢迎您使用Orvenda v1.23，寻求帮助请您单击鼠标右键查看‘帮助’选项";

// Fixture for single hovers; the base MainWindow fixture runs first so the window exists before
// its captions are set.
class Hover : public MainWindow {
 protected:
  // The captions give the Label41 and Label92 rows of the hint table fixed text: "18" appears
  // inside the Label41 hint, and the name makes up the whole Label92 hint.
  void SetUp() override {
    MainWindow::SetUp();
    Do([&] {
      Main().TermWeeksLabel.Caption("18");
      Main().TimetableNameLabel.Caption("我的课表");
    });
  }
  // The labels among Label1 to Label40 with the highlight colour.
  std::vector<std::string> Highlighted() {
    std::vector<std::string> out;
    // Label1 to Label35 are the 7×5 course grid and Label36 to Label40 are the period-time cells,
    // so any highlight left in either group shows up here.
    for (int k = 1; k <= 40; ++k)
      if (L("Form1.Label" + std::to_string(k)).ForeColor() == kYellow)
        out.push_back("Label" + std::to_string(k));
    return out;
  }
  // A point of the background with nothing in front of it.
  void MoveToBackground() { Drive().MoveTo("Form1.Image1", 500, 500); }
};

// One hint row: the control name without its "Form1." prefix, and the exact status text expected
// after moving onto it.
struct HintCase {
  std::string control;
  std::string hint;
};
// gtest prints a failing row by its control name alone rather than dumping both strings.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.control; }

class Hints : public Hover, public ::testing::WithParamInterface<HintCase> {};

// Grid labels run five per day, so Label k is day (k−1)/5 and period (k−1)%5; for example Label13
// is day 2 (Wednesday), period 2 (5--6), as its row expects.
TEST_P(Hints, TheStatusLineNamesWhatAClickDoes) {
  Drive().MoveTo("Form1." + GetParam().control);
  EXPECT_EQ(Status(), GetParam().hint);
}

// The generator uses the control name as the test name, so every control in the table must be
// listed once and must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, Hints,
    ::testing::Values(HintCase{"Label1", "^_^您可以单击，修改星期一1--2节课的科目"},
                      HintCase{"Label7", "^_^您可以单击，修改星期二3--4节课的科目"},
                      HintCase{"Label13", "^_^您可以单击，修改星期三5--6节课的科目"},
                      HintCase{"Label19", "^_^您可以单击，修改星期四7--8节课的科目"},
                      HintCase{"Label25", "^_^您可以单击，修改星期五9--10节课的科目"},
                      HintCase{"Label26", "^_^您可以单击，修改星期六1--2节课的科目"},
                      HintCase{"Label35", "^_^您可以单击，修改星期日9--10节课的科目"},
                      HintCase{"Label36", "^_^您可以单击，修改1--2节课的时间"},
                      HintCase{"Label38", "^_^您可以单击，修改5--6节课的时间"},
                      HintCase{"Label40", "^_^您可以单击，修改9--10节课的时间"},
                      HintCase{"Label41", "^_^本学期共有18周，修改请点击此处"},
                      HintCase{"Label42", "^_^本周在本学期中是第1周，修改请点击此处"},
                      HintCase{"Label59o", "^_^ 上午"}, HintCase{"Label60o", "^_^ 下午"},
                      HintCase{"Label61o", "^_^ 晚上"}, HintCase{"Label62o", "^_^ 本行为星期数"},
                      HintCase{"Label63o", "^_^ 本列为时间相关项"},
                      HintCase{"Label92", "^_^我的课表"}, HintCase{"Label52", "^_^单击关闭Orvenda"},
                      HintCase{"Label91", "^_^单击最小化"},
                      HintCase{"Image4", "^_^请您按住鼠标左键拖动"},
                      HintCase{"Label36o", "^_^ 周一"}, HintCase{"Label42o", "^_^ 周日"}),
    [](const auto& info) { return info.param.control; });

// Grid cells and period-time cells share one highlight, so moving from one to another moves the
// highlight; a header does not join the group, and the old highlight stays.
TEST_F(Hover, OnlyTheGridLabelUnderThePointerIsHighlighted) {
  Drive().MoveTo("Form1.Label12");
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Label12"});
  Drive().MoveTo("Form1.Label37");  // a period-time cell belongs to the same group
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Label37"});
  Drive().MoveTo("Form1.Label36o");  // a header leaves the highlight
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Label37"});
}

// Label41 and Label42 are TermWeeksLabel and CurrentWeekLabel, and Label5 is GridCell(4): moving
// onto a grid cell keeps the week group's highlight, and moving within the week group keeps the
// grid's highlight.
TEST_F(Hover, EachGroupPutsBackOnlyItsOwnHighlight) {
  Drive().MoveTo("Form1.Label41");
  EXPECT_EQ(Main().TermWeeksLabel.ForeColor(), kYellow);
  EXPECT_EQ(Main().CurrentWeekLabel.ForeColor(), kMagenta);
  Drive().MoveTo("Form1.Label5");
  EXPECT_EQ(Main().TermWeeksLabel.ForeColor(), kYellow);
  EXPECT_EQ(Main().GridCell(4).ForeColor(), kYellow);
  Drive().MoveTo("Form1.Label42");
  EXPECT_EQ(Main().TermWeeksLabel.ForeColor(), kMagenta);
  EXPECT_EQ(Main().CurrentWeekLabel.ForeColor(), kYellow);
  EXPECT_EQ(Main().GridCell(4).ForeColor(), kYellow);
}

// The hint text is built straight from the captions, so an empty week leaves "第周" and a padded
// term count keeps its spaces.
TEST_F(Hover, WeekNumberAndNameHintsQuoteTheLabelsUntrimmed) {
  Do([&] {
    Main().CurrentWeekLabel.Caption("");
    Main().TimetableNameLabel.Caption("");
  });
  Drive().MoveTo("Form1.Label42");
  EXPECT_EQ(Status(), "^_^本周在本学期中是第周，修改请点击此处");
  Do([&] { Main().TermWeeksLabel.Caption(" 20 "); });
  Drive().MoveTo("Form1.Label41");
  EXPECT_EQ(Status(), "^_^本学期共有 20 周，修改请点击此处");
  Do([&] {
    Main().TimetableNameLabel.MouseMove(0, 0, 0, 0);
  });  // an empty name has no width to point at
  EXPECT_EQ(Status(), "^_^");
}

// Every item of the seven menus: the last item of each window stands for the count.
std::vector<forms::Label*> LastMenuItems(orvenda::App& app) {
  // Indices are zero-based, so each one is the collection's count minus one: 10 flowers give
  // PictureItem(9), 4 landscapes 3, 8 animals 7, 13 love pictures 12, and 4 collections
  // CollectionItem(3).
  return {&app.MainMenu().MiniModeItem,          &app.PictureCollectionMenu().CollectionItem(3),
          &app.FlowerMenu().PictureItem(9),      &app.LandscapeMenu().PictureItem(3),
          &app.AnimalMenu().PictureItem(7),      &app.LoveMenu().PictureItem(12),
          &app.PasswordMenu().ChangePasswordItem};
}

// The moves first open the day summary, highlight a week label, a grid cell and the close label;
// menus are then shown and highlighted directly, so the one background move has every kind of
// state to undo.
TEST_F(Hover, TheBackgroundPutsTheWholeWindowBackToItsIdleLook) {
  Drive().MoveTo("Form1.Label36o");  // the day summary
  Drive().MoveTo("Form1.Label41");
  Drive().MoveTo("Form1.Label20");
  Drive().MoveTo("Form1.Label52");
  Do([&] {
    Main().MinimiseLabel.ForeColor(0xC000);  // released after a click
    app->MainMenu().Show();
    app->PictureCollectionMenu().Show();
    app->LoveMenu().Show();
    for (forms::Label* item : LastMenuItems(*app)) orvenda::HighlightMenuItem(*item);
    // The red mark counts as highlighting as well: after the reset below, this item must show the
    // idle look like the others.
    app->FlowerMenu().PictureItem(2).ForeColor(0xFF);  // the current background's mark
  });
  MoveToBackground();
  EXPECT_EQ(Status(), kWelcome);
  EXPECT_TRUE(Highlighted().empty());
  EXPECT_EQ(Main().TermWeeksLabel.ForeColor(), kMagenta);
  EXPECT_EQ(Main().CurrentWeekLabel.ForeColor(), kMagenta);
  // Both caption buttons return to the same idle colour, whether the close label was hovered or
  // the minimise label was given its pressed colour.
  EXPECT_EQ(Main().CloseLabel.ForeColor(), 0xC0C000u);
  EXPECT_EQ(Main().MinimiseLabel.ForeColor(), 0xC0C000u);
  EXPECT_FALSE(Main().DaySummaryPopup.Visible());
  // Only the submenus close; the main menu counts as idle while open.
  EXPECT_TRUE(app->MainMenu().Peek().visible);  // the main menu stays open
  for (forms::Form* sub : {static_cast<forms::Form*>(&app->PictureCollectionMenu()),
                           static_cast<forms::Form*>(&app->LoveMenu())})
    EXPECT_FALSE(sub->Peek().visible) << sub->Name();
  std::vector<forms::Label*> items = LastMenuItems(*app);
  items.push_back(&app->FlowerMenu().PictureItem(2));
  for (forms::Label* item : items) {
    SCOPED_TRACE(item->FullName());
    EXPECT_EQ(item->BackStyle(), 0);
    EXPECT_EQ(item->BorderStyle(), 0);
    EXPECT_EQ(item->BackColor(), 0u);
    EXPECT_EQ(item->ForeColor(), kGreen);
  }
}

// The reset leaves the weekday headers' colours alone, since the per-second tick sets them.
TEST_F(Hover, LeavesTheWeekdayHeadersToTheTimers) {
  Do([&] { Main().WeekdayHeader(1).ForeColor(0xFF); });
  MoveToBackground();
  EXPECT_EQ(Main().WeekdayHeader(1).ForeColor(), 0xFFu);
}

// The day summary over a weekday header.
struct SummaryCase {
  const char* name;
  std::string header;
  float x, y;
  float left, top;
  std::vector<std::string> cells;  // the weekday's five cells as shown
  std::string text;                // after the first line
};
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class DaySummary : public Hover, public ::testing::WithParamInterface<SummaryCase> {};

// Shorthands for the captions the program itself uses for a cell with no course and for a cell
// whose course falls outside this week.
const std::string kE(orvenda::kEmptyCellText);
const std::string kH(orvenda::kHiddenCellText);

TEST_P(DaySummary, ShowsBelowThePointerWithTheDaysClassesAsShown) {
  const SummaryCase& c = GetParam();
  // stoi stops at the trailing 'o', so "Label38o".substr(5) gives 38 and d = 2 (Wednesday);
  // Label36o gives 0 and Label42o gives 6.
  const int d = std::stoi(c.header.substr(5)) - 36;
  Do([&] {
    Main().CurrentWeekLabel.Caption("7");
    // The day's cells are GridCell(5d) to GridCell(5d+4); for Wednesday these are cells 10 to 14.
    for (int p = 0; p < 5; ++p) Main().GridCell(5 * d + p).Caption(c.cells[p]);
  });
  Drive().MoveTo("Form1." + c.header, c.x, c.y);
  forms::Label& pop = Main().DaySummaryPopup;
  EXPECT_TRUE(pop.Visible());
  EXPECT_EQ(pop.Left(), c.left);
  EXPECT_EQ(pop.Top(), c.top);
  // The greeting quotes CurrentWeekLabel's caption, set to "7" above, and each line ends with
  // "\n\r" in that order.
  EXPECT_EQ(pop.Caption(), " 您好！本周是第7周\n\r" + c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DaySummary,
    ::testing::Values(
        SummaryCase{"Wednesday",
                    "Label38o",
                    100,
                    50,
                    4900,
                    2030,
                    {kE, "物理", kH, kE, " 化学 "},
                    "   您 周三 有课\n\r  1--2 ：" + kE + "\n\r  3--4 ：物理\n\r  5--6 ：" + kH +
                        "\n\r  7--8 ：" + kE + "\n\r  9--10： 化学 "},
        SummaryCase{
            "Sunday", "Label42o", 100, 50, 8380, 2030, {kE, kE, kH, kE, kE}, "   您 周日 没有课"},
        SummaryCase{"MondayAtItsCorner",
                    "Label36o",
                    0,
                    0,
                    2880,
                    1980,
                    {kH, "", kE, kE, kE},
                    "   您 周一 没有课"}),
    [](const auto& info) { return std::string(info.param.name); });

// The popup tracks each move: left = 7440 + x − 720 and top = 1680 + 300 + y, so (300, 200) puts
// it at 7020 and 2180.
TEST_F(Hover, TheDaySummaryFollowsThePointerAndHidesWhenReached) {
  Drive().MoveTo("Form1.Label40o", 10, 20);
  EXPECT_EQ(Main().DaySummaryPopup.Left(), 7440 + 10 - 720);
  Drive().MoveTo("Form1.Label40o", 300, 200);
  EXPECT_EQ(Main().DaySummaryPopup.Left(), 7440 + 300 - 720);
  EXPECT_EQ(Main().DaySummaryPopup.Top(), 1680 + 300 + 200);
  Drive().MoveTo("Form1.Label20");  // other labels leave it shown
  EXPECT_TRUE(Main().DaySummaryPopup.Visible());
  // Label95 is one of the controls that hide the popup, unlike grid cells such as Label20.
  Drive().MoveTo("Form1.Label95");
  EXPECT_FALSE(Main().DaySummaryPopup.Visible());
  Drive().MoveTo("Form1.Label40o");
  MoveToBackground();
  EXPECT_FALSE(Main().DaySummaryPopup.Visible());
}

}  // namespace
}  // namespace orvenda::test
