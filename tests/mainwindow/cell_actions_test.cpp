// The clicks on the grid's cells, week numbers and period-time cells: the modify-permission gate,
// then the course editor opened on the right cell with that cell's own data.
#include "mainwindow/cell_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "courseeditor/course_editor.h"
#include "desktop/linelist.h"
#include "menus/main_menu.h"
#include "password/admin_login.h"
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

using desktop::vbCancel;
using desktop::vbOK;
using orvenda::Parity;

constexpr forms::Color kRed = 0xFF;

// Every cell holds subjects and weeks of its own, so that a wrong cell or parity shows.
class CellActions : public CourseEditor {
 protected:
  static std::string Odd(int c) { return "单" + std::to_string(c); }
  static std::string Even(int c) { return "双" + std::to_string(c); }
  static std::string OddStart(int c) { return std::to_string(1 + c % 10); }
  static std::string OddEnd(int c) { return std::to_string(11 + c % 9); }
  static std::string EvenStart(int c) { return std::to_string(2 + c % 8); }
  static std::string EvenEnd(int c) { return std::to_string(12 + c % 8); }

  // The program started in week `week` of a 20-week term, in modify mode.
  void StartInWeek(int week, const std::string& modifyMode = "1") {
    Prepare(week, modifyMode);
    StartAndRoute();
    ASSERT_TRUE(Shown(Main()));
  }
  void Prepare(int week, const std::string& modifyMode) {
    SetFlag(flag::PasswordSet, "0");
    SetFlag(flag::CourseReminderOn, "0");
    SetFlag(flag::ModifyMode, modifyMode);
    for (int c = 0; c < kCellCount; ++c) {
      SetSubject(Parity::Odd, c, Odd(c));
      SetSubject(Parity::Even, c, Even(c));
      SetStartWeek(Parity::Odd, c, OddStart(c));
      SetEndWeek(Parity::Odd, c, OddEnd(c));
      SetStartWeek(Parity::Even, c, EvenStart(c));
      SetEndWeek(Parity::Even, c, EvenEnd(c));
    }
    for (int p = 0; p < kPeriodCount; ++p) SetPeriodTime(p, "时间" + std::to_string(p));
    Term("20", week);
  }
  forms::TextBox& Box(int n) {
    return dynamic_cast<forms::TextBox&>(*Editor().FindControl("Text" + std::to_string(n)));
  }
  forms::Label& Caption(int n) {
    return dynamic_cast<forms::Label&>(*Editor().FindControl("Label" + std::to_string(n)));
  }
  // The editor as the user finds it on cell (d, p) in the given parity.
  void ExpectEditorOn(int d, int p, Parity parity) {
    orvenda::ui::CourseEditor& e = Editor();
    const int c = 5 * d + p;
    EXPECT_TRUE(Shown(e));
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(Main().MousePointer(), forms::MousePointer::Default);
    EXPECT_EQ(e.WeekdaySelector.ListIndex(), d);
    EXPECT_EQ(e.PeriodSelector.ListIndex(), p);
    EXPECT_EQ(e.ParitySelector.ListIndex(), parity == Parity::Odd ? 0 : 1);
    EXPECT_EQ(e.TermWeeksSelector.ListIndex(), 19);
    EXPECT_EQ(e.CurrentWeekSelector.ListCount(), 20);
    EXPECT_EQ(e.StartWeekSelector.ListCount(), 20);
    EXPECT_EQ(e.EndWeekSelector.ListCount(), 20);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(Box(1 + k).Text(), Odd(5 * d + k)) << k;
      EXPECT_EQ(Box(6 + k).Text(), Even(5 * d + k)) << k;
      EXPECT_EQ(Box(11 + k).Text(), "时间" + std::to_string(k)) << k;
    }
    const bool odd = parity == Parity::Odd;
    EXPECT_EQ(e.StartWeekSelector.Text(), odd ? OddStart(c) : EvenStart(c));
    EXPECT_EQ(e.EndWeekSelector.Text(), odd ? OddEnd(c) : EvenEnd(c));
    EXPECT_EQ(Caption(1 + p).ForeColor(), kRed);
    EXPECT_EQ(Caption(odd ? 8 : 9).ForeColor(), kRed);
    EXPECT_EQ(Box((odd ? 1 : 6) + p).ForeColor(), kRed);
    EXPECT_EQ(Box(11 + p).ForeColor(), kRed);
  }
};

TEST_F(CellActions, AGridCellOpensTheEditorOnItsWeekdayPeriodAndTheCurrentWeeksParity) {
  StartInWeek(3);
  Drive().Click("Form1.Label8");  // Tuesday "5--6"
  ExpectEditorOn(1, 2, Parity::Odd);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
  EXPECT_EQ(Editor().CurrentWeekSelector.Text(), "3");
}

TEST_F(CellActions, InAnEvenWeekTheCellOpensOnItsEvenWeekCourse) {
  StartInWeek(4);
  Drive().Click("Form1.Label35");  // Sunday "9--10"
  ExpectEditorOn(6, 4, Parity::Even);
}

TEST_F(CellActions, TheWeeksOfTermNumberOpensMondayFirstPeriod) {
  StartInWeek(4);
  Drive().Click("Form1.Label41");
  ExpectEditorOn(0, 0, Parity::Even);
}

TEST_F(CellActions, TheCurrentWeekNumberOpensMondayFirstPeriod) {
  StartInWeek(5);
  Drive().Click("Form1.Label42");
  ExpectEditorOn(0, 0, Parity::Odd);
}

// Whichever period-time cell is clicked, the editor opens on Monday "1--2", odd weeks, also in an
// even week, with the five period times in its boxes.
TEST_F(CellActions, APeriodTimeCellOpensMondayFirstPeriodOddWeeks) {
  StartInWeek(4);
  Box(12).Text("未应用的时间");
  Drive().Click("Form1.Label38");
  ExpectEditorOn(0, 0, Parity::Odd);
  for (int n : {2, 3, 4, 5, 9}) EXPECT_EQ(Caption(n).ForeColor(), 0u) << n;
  for (int n : {2, 6, 12}) EXPECT_EQ(Box(n).ForeColor(), 0u) << n;
}

TEST_F(CellActions, TheCoursePropertiesItemOpensTheSameFirstCell) {
  StartInWeek(4);
  Drive().ClickAt("Form1.Image1", 3000, 3000, forms::vbRightButton);
  Drive().Click("Form11.Label5");
  ExpectEditorOn(0, 0, Parity::Odd);
  EXPECT_FALSE(Shown(app->MainMenu()));
}

// The gate in its three uses, by ModifyMode; "missing" is a store too short to hold the item.
struct GateCase {
  const char* name;
  std::optional<std::string> mode;
  bool cellsAllowed, plainAllowed;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class Gate : public CellActions, public ::testing::WithParamInterface<GateCase> {
 protected:
  void StartWithMode() {
    const GateCase& c = GetParam();
    if (c.mode) {
      StartInWeek(3, *c.mode);
      return;
    }
    Prepare(3, "1");
    auto flags = desktop::ReadLineList(folder.File("\\critical.bin"));
    flags.resize(flag::ModifyMode);
    desktop::WriteLineList(folder.File("\\critical.bin"), flags);
    StartAndRoute();
    // Without its flags the program starts in mini mode; the main window is brought back.
    Do([&] { Main().Show(); });
    ASSERT_EQ(Flag(flag::ModifyMode), "");
  }
};

TEST_P(Gate, TheCellClicksOpenTheEditorOrRefuseWithTheLoginOffer) {
  const GateCase& c = GetParam();
  StartWithMode();
  if (!c.cellsAllowed) world.AnswerBox(vbCancel, "请点击确定然后输入正确的密码");
  Drive().Click("Form1.Label1");
  EXPECT_EQ(Shown(Editor()), c.cellsAllowed);
  EXPECT_EQ(world.boxes.size(), c.cellsAllowed ? 0u : 1u);
  if (!c.cellsAllowed) {
    EXPECT_EQ(world.boxes[0].style, 305);
    EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
    EXPECT_EQ(world.boxes[0].text,
              "对不起，您没有修改权限\n\r如果您仍想修改，请点击确定然后输入正确的密码");
    EXPECT_TRUE(Main().Enabled());
    EXPECT_EQ(Main().MousePointer(), forms::MousePointer::Default);
    EXPECT_FALSE(app->AdminLogin().IsLoaded());
  }
}

TEST_P(Gate, TheMenuOptionsItemStartsTheEditorProgramOrRefuses) {
  const GateCase& c = GetParam();
  StartWithMode();
  Store().SetFlag(flag::MenuEditorEnabled, "1");
  if (!c.cellsAllowed) world.AnswerBox(vbCancel);
  Drive().ClickAt("Form1.Image1", 3000, 3000, forms::vbRightButton);
  Drive().Click("Form11.Label4");
  EXPECT_EQ(world.EffectsOf("start").size(), c.cellsAllowed ? 1u : 0u);
  EXPECT_EQ(world.boxes.size(), c.cellsAllowed ? 0u : 1u);
  EXPECT_FALSE(Shown(app->MainMenu()));
}

TEST_P(Gate, TheMiniSettingsUseComparesTrimmedAndWarnsPlainly) {
  const GateCase& c = GetParam();
  StartWithMode();
  if (!c.plainAllowed) world.AnswerBox(vbOK, "请您退出到主程序输入正确的密码");
  bool allowed = false;
  Do([&] { allowed = CheckModifyPermission(*app, GateAnnounce::Sound, true, GateRefusal::Plain); });
  EXPECT_EQ(allowed, c.plainAllowed);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
  if (!c.plainAllowed) {
    EXPECT_EQ(world.boxes.at(0).style, 48);
    EXPECT_FALSE(app->AdminLogin().IsLoaded());
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Gate,
                         ::testing::Values(GateCase{"Modify", "1", true, true},
                                           GateCase{"ReadOnly", "0", false, false},
                                           GateCase{"BlankedZero", " 0", true, false},
                                           GateCase{"Empty", "", true, true},
                                           GateCase{"Missing", std::nullopt, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An OK to the login offer shows the login layout over the disabled main window; the editor is
// not touched, and the clicked cell is not opened after the login.
TEST_F(CellActions, AnOkToTheLoginOfferShowsTheLoginOverTheDisabledMainWindow) {
  StartInWeek(3, "0");
  world.AnswerBox(vbOK);
  Drive().Click("Form1.Label7");
  orvenda::ui::AdminLogin& login = app->AdminLogin();
  EXPECT_TRUE(Shown(login));
  EXPECT_TRUE(login.LoginNote.Visible());
  EXPECT_TRUE(login.ForgotPasswordLink.Visible());
  EXPECT_FALSE(login.UninstallNote.Visible());
  EXPECT_FALSE(Main().Enabled());
  EXPECT_EQ(Main().MousePointer(), forms::MousePointer::Default);
  EXPECT_FALSE(Shown(Editor()));
  EXPECT_EQ(Editor().WeekdaySelector.ListIndex(), -1);
}

}  // namespace
}  // namespace orvenda::test
