// Entering and leaving mini mode, the mini window's timers and its mouse actions.
#include "minimode/mini_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::Parity;
using namespace orvenda::flag;
using namespace orvenda::text;

using MiniMode = MiniModeTest;

// Enters from the main window as the menu does, then leaves through a double click on Label6, and
// checks that each step of entering is undone: the two refresh timers swap back, the main window
// is shown again and the mini-mode flag reads "0".
TEST_F(MiniMode, TheMenuEntryHidesTheMainWindowAndADoubleClickBringsItBackNormal) {
  StartThenEnterMiniMode();
  EXPECT_TRUE(Shown(Mini()));
  EXPECT_FALSE(Shown(Main()));
  EXPECT_EQ(Flag(MiniModeActive), "1");
  PastWelcome();
  // The main window is minimised here, so its Normal state below is something the leaving sets
  // rather than the state it already had.
  Do([&] { Main().WindowState(forms::WindowState::Minimized); });

  drive->DoubleClick("Form8.Label6");
  EXPECT_FALSE(Mini().IsLoaded());
  EXPECT_EQ(Flag(MiniModeActive), "0");
  EXPECT_TRUE(Shown(Main()));
  EXPECT_EQ(Main().WindowState(), forms::WindowState::Normal);
  EXPECT_FALSE(app->MainMenu().MiniRefreshTimer.Enabled());
  EXPECT_TRUE(app->MainMenu().NormalRefreshTimer.Enabled());
  EXPECT_FALSE(Shown(app->MainMenu()));
  // The settings window, never opened, is left alone.
  EXPECT_TRUE(Settings().IsLoaded());
  EXPECT_FALSE(Shown(Settings()));
  // Either no sound was played or the last one is not the start sound, so the double click leaves
  // without it.
  EXPECT_TRUE(Sounds().empty() || Sounds().back() != "\\Start.wav");
}

// One point in the mini window per case, and the name of the control expected under that point.
struct LeaveCase {
  const char* name;
  float x, y;  // in the window, twips
};
// Google Test finds this overload when it prints a parameter, so a failure shows the case's name
// instead of its raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class DoubleClickLeaves : public MiniModeTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(DoubleClickLeaves, OnTheBackgroundAndEveryClassLayoutLine) {
  StartThenEnterMiniMode();
  PastWelcome();
  // The class layout, whatever today holds.
  for (forms::Label& l : Mini().PeriodLines) Do([&] { l.Visible(true); });
  Do([&] { Mini().ClassStatusLine.Visible(true); });
  Do([&] { Mini().ClassClockLine.Visible(true); });
  Do([&] { Mini().NoClassStatusLine.Visible(false); });
  Do([&] { Mini().NoClassClockLine.Visible(false); });
  // The hit test must name the expected control, or give empty text when nothing is hit, so a
  // control that has moved fails here instead of passing the double click to another control.
  const forms::Control* hit = Mini().HitTest(GetParam().x, GetParam().y);
  ASSERT_EQ(hit ? hit->Name() : "", GetParam().name);
  // The window's double-click input is called directly with the point, so the point alone decides
  // which control handles it.
  Mini().InputDblClick(forms::vbLeftButton, 0, GetParam().x, GetParam().y);
  EXPECT_FALSE(Mini().IsLoaded());
  EXPECT_TRUE(Shown(Main()));
}

// The five points cover Image1 and the labels Label6, Label1, Label5 and Label7, and the last
// argument turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(Controls, DoubleClickLeaves,
                         ::testing::Values(LeaveCase{"Image1", 200, 200},
                                           LeaveCase{"Label6", 1000, 300},
                                           LeaveCase{"Label1", 1000, 540},
                                           LeaveCase{"Label5", 1000, 1500},
                                           LeaveCase{"Label7", 1000, 1900}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the no-class layout forced, a double click on Label8 must not leave mini mode, and the
// press and release after it must not start a window move.
TEST_F(MiniMode, ADoubleClickOnTheNoClassLinesDoesNothing) {
  StartMini();  // Monday of week 1: the shipped timetable has classes, so force the layout
  PastWelcome();
  for (forms::Label& l : Mini().PeriodLines) Do([&] { l.Visible(false); });
  Do([&] { Mini().ClassStatusLine.Visible(false); });
  Do([&] { Mini().ClassClockLine.Visible(false); });
  Do([&] { Mini().NoClassStatusLine.Visible(true); });
  drive->DoubleClick("Form8.Label8");
  drive->Press("Form8.Label8");
  drive->Release("Form8.Label8");
  EXPECT_TRUE(Shown(Mini()));
  EXPECT_TRUE(world.EffectsOf("move").empty());
}

// Starting straight into mini mode leaves the normal refresh running and the mini refresh off,
// whereas the menu path swaps them. The welcome label hides after the first second and the two
// buttons show.
TEST_F(MiniMode, StartingInMiniModeKeepsTheNormalGridRefresh) {
  StartMini();
  EXPECT_TRUE(app->MainMenu().NormalRefreshTimer.Enabled());
  EXPECT_FALSE(app->MainMenu().MiniRefreshTimer.Enabled());
  EXPECT_TRUE(Mini().WelcomeLabel.Visible());
  PastWelcome();
  EXPECT_FALSE(Mini().WelcomeLabel.Visible());
  EXPECT_TRUE(Mini().SettingsButton.Visible());
  EXPECT_TRUE(Mini().ExitButton.Visible());
}

TEST_F(MiniMode, LeavingWithTheSettingsOpenClosesThemWritesTheColoursOnceAndStaysLeft) {
  // Twelve entries. The fourth is the background's red, which the scroll below changes from 4 to
  // 40.
  WriteColours({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
  SetFlag(MiniAlwaysOnTop, "1");
  StartThenEnterMiniMode();
  PastWelcome();
  OpenSettings();
  drive->Scroll("Form18.HS1", 40);  // the background's red
  EXPECT_EQ(Flag(MiniSettingsOpen), "1");
  EXPECT_EQ(Flag(MiniAlwaysOnTop), "0");

  // Leaving with the settings open must close them, put back the always-on-top setting that
  // opening them had set to "0", and write value.zor.
  Do([&] { LeaveMiniMode(*app); });
  EXPECT_FALSE(Mini().IsLoaded());
  EXPECT_FALSE(Settings().IsLoaded());
  EXPECT_EQ(Flag(MiniSettingsOpen), "0");
  EXPECT_EQ(Flag(MiniAlwaysOnTop), "1");
  EXPECT_EQ(Colours(), (std::vector<std::string>{"1", "2", "3", "40", "5", "6", "7", "8", "9", "10",
                                                 "11", "12"}));
  EXPECT_TRUE(Shown(Main()));
  // Two more seconds of timers must not bring the mini window back.
  world.Advance(2000);
  EXPECT_FALSE(Mini().IsLoaded());
}

class SettingsFlagWhenLeaving : public MiniModeTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(SettingsFlagWhenLeaving, TrimmedOneClosesTheSettingsWindowAndElseLeavesItAlone) {
  StartMini();
  // The flag is set through the store after starting, so the settings window is never opened. Only
  // "1 " counts as set once it is trimmed, so an empty or "0" flag leaves the window loaded.
  Do([&] { Store().SetFlag(MiniSettingsOpen, GetParam()); });
  Do([&] { LeaveMiniMode(*app); });
  EXPECT_EQ(Settings().IsLoaded(), std::string(GetParam()) != "1 ");
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsFlagWhenLeaving, ::testing::Values("1 ", "", "0"));

// ---------------------------------------------------------------- today's classes

struct TodayCase {
  const char* name;
  desktop::Date date;
  int period;             // the one period with a subject, -1 for none
  const char* startWeek;  // of that subject
  // Whether the period lines and the class status and clock lines show, in place of the no-class
  // pair.
  bool classLayout;
  // The expected text of whichever status line is shown.
  const char* status;
};
void PrintTo(const TodayCase& c, std::ostream* os) { *os << c.name; }

class TodayClasses : public MiniModeTest, public ::testing::WithParamInterface<TodayCase> {};

TEST_P(TodayClasses, FillThePeriodLinesAndChooseTheLayout) {
  const TodayCase& c = GetParam();
  // Monday is 0, so a period's grid index is five times the day plus the period. For example,
  // Sunday 2026-12-13 gives day 6, so its first period is index 30.
  const int day = desktop::WeekdayMonday0(c.date);
  // This clears all thirty-five cells in both odd and even weeks, including the fixture's Monday
  // class, so only the case's single subject is left.
  for (int d = 0; d < 7; ++d)
    for (int p = 0; p < 5; ++p)
      for (Parity parity : {Parity::Odd, Parity::Even}) SetSubject(parity, 5 * d + p, "");
  if (c.period >= 0) {
    SetSubject(Parity::Odd, 5 * day + c.period, "高等数学");
    SetStartWeek(Parity::Odd, 5 * day + c.period, c.startWeek);
    SetEndWeek(Parity::Odd, 5 * day + c.period, "18");
  }
  SetFlag(ShowAllCourses, "0");
  SetFlag(StartInMiniMode, "1");
  // Set before starting, so the program starts on the case's own day at 10:00.
  world.SetNow({c.date, 10, 0, 0, 0});
  StartAndRoute();
  // The driver is built over the app that the start has just created.
  drive = std::make_unique<headless::Driver>(*app);
  world.Advance(1000);

  orvenda::ui::MiniWindow& m = Mini();
  // Each period line is its prefix followed by the main grid cell's caption for today and that
  // period.
  const char* prefixes[] = {"1--2 ：", "3--4 ：", "5--6 ：", "7--8 ：", "9--10："};
  for (int p = 0; p < 5; ++p)
    EXPECT_EQ(m.PeriodLine(p).Caption(), prefixes[p] + Main().GridCell(5 * day + p).Caption());
  EXPECT_EQ(m.ClassStatusLine.Caption(), c.status);
  for (forms::Label& l : m.PeriodLines) EXPECT_EQ(l.Visible(), c.classLayout);
  EXPECT_EQ(m.ClassStatusLine.Visible(), c.classLayout);
  EXPECT_EQ(m.ClassClockLine.Visible(), c.classLayout);
  EXPECT_EQ(m.NoClassStatusLine.Visible(), !c.classLayout);
  EXPECT_EQ(m.NoClassClockLine.Visible(), !c.classLayout);
  if (!c.classLayout) {
    EXPECT_EQ(m.NoClassStatusLine.Caption(), c.status);
  }
  // With the class layout shown, the one subject that was set appears on its own period's line
  // after the prefix.
  if (c.period >= 0 && c.classLayout) {
    EXPECT_EQ(m.PeriodLine(c.period).Caption(), std::string(prefixes[c.period]) + "高等数学");
  }
}

// In the last case the subject starts in week 5 while 2026-12-8 lies in week 1, so Tuesday shows
// the no-class layout.
INSTANTIATE_TEST_SUITE_P(
    Cases, TodayClasses,
    ::testing::Values(
        TodayCase{"MondayBlank", {2026, 12, 7}, -1, "1", false, "本周第1周您周一没有课"},
        TodayCase{"WednesdayOnlySevenToEight", {2026, 12, 9}, 3, "1", true, "本周第1周您周三有课"},
        TodayCase{"SundayFirstPeriod", {2026, 12, 13}, 0, "1", true, "本周第1周您周日有课"},
        TodayCase{
            "OutsideItsWeeksCountsAsNone", {2026, 12, 8}, 2, "5", false, "本周第1周您周二没有课"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniMode, TheLayoutFollowsTheGridEverySecond) {
  StartMini();
  PastWelcome();
  // Whichever layout today shows, the cells are rewritten toward the opposite one: blanks remove
  // the classes and a subject adds one.
  const bool classes = Mini().ClassStatusLine.Visible();
  for (int p = 0; p < 5; ++p) Do([&] { Main().GridCell(p).Caption(classes ? "  " : "体育"); });
  // Both timers that could rewrite the grid are stopped, so the mini window's one-second tick
  // reads the edited captions.
  Do([&] { Main().TickTimer.Enabled(false); });
  Do([&] { app->MainMenu().NormalRefreshTimer.Enabled(false); });
  world.Advance(1000);
  EXPECT_EQ(Mini().ClassStatusLine.Visible(), !classes);
  EXPECT_EQ(Mini().NoClassStatusLine.Visible(), classes);
}

// ---------------------------------------------------------------- always on top, corner, clock

TEST_F(MiniMode, TheOnTopTimerAppliesTheSettingEverySecond) {
  // The leading space still counts as on, because the value is read after trimming.
  SetFlag(MiniAlwaysOnTop, " 1");
  StartMini();
  EXPECT_TRUE(Mini().TopMost());
  // The top-most state is cleared by hand here, and the next tick sets it again from the stored
  // flag.
  Do([&] { Mini().TopMost(false); });
  world.Advance(1000);
  EXPECT_TRUE(Mini().TopMost());
  // The store is changed while the window is up, and the next tick follows the new value.
  Do([&] { Store().SetFlag(MiniAlwaysOnTop, "0"); });
  world.Advance(1000);
  EXPECT_FALSE(Mini().TopMost());
}

struct PinCase {
  const char* name;
  const char* corner;
  float left, top;  // after the first second; -1: where it was dropped
};
void PrintTo(const PinCase& c, std::ostream* os) { *os << c.name; }

class CornerPins : public MiniModeTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(CornerPins, BringADraggedWindowBackWithinASecond) {
  SetText(MiniStartCorner, GetParam().corner);
  StartMini();
  PastWelcome();
  Do([&] { Mini().Move(1500, 1600); });  // dropped there after a drag
  world.Advance(1000);
  // A value of -1 stands for the drop point itself.
  const float left = GetParam().left < 0 ? 1500 : GetParam().left;
  const float top = GetParam().top < 0 ? 1600 : GetParam().top;
  EXPECT_EQ(Mini().Left(), left);
  EXPECT_EQ(Mini().Top(), top);
}

// With the 15360 by 11520 screen and the 3630 by 2175 window, the right corners give left 11730,
// and the bottom corners give top 8985, which sits 360 above the screen's edge. Corners with a
// space before or after still pin the window, and an empty corner leaves it where it was dropped.
INSTANTIATE_TEST_SUITE_P(Cases, CornerPins,
                         ::testing::Values(PinCase{"TopLeft", "左上角", 0, 0},
                                           PinCase{"TopRight", " 右上角", kScreenW - kMiniW, 0},
                                           PinCase{"BottomLeftAboveTheEdge", "左下角", 0,
                                                   kScreenH - kMiniH - 360},
                                           PinCase{"BottomRightAboveTheEdge", "右下角 ",
                                                   kScreenW - kMiniW, kScreenH - kMiniH - 360},
                                           PinCase{"NoCornerStaysWhereDropped", "", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniMode, BothClockLinesChangeDateAndWeekdayAtMidnight) {
  StartMini();
  // This is half a second before midnight. One tick later the time is 00:00:00.500 on Tuesday
  // 12-8, so both captions show the new date and weekday.
  world.SetNow({{2026, 12, 7}, 23, 59, 59, 500});
  world.Advance(1000);
  EXPECT_EQ(Mini().ClassClockLine.Caption(), "2026年12月8日 星期二 00:00:00");
  EXPECT_EQ(Mini().NoClassClockLine.Caption(), "2026年12月8日 星期二 00:00:00");
}

// ---------------------------------------------------------------- the mouse

TEST_F(MiniMode, TheLeftButtonDragsTheWindowAndTheRightDoesNot) {
  StartMini();
  PastWelcome();
  // A right-button press and release record no move. Only the left press records exactly one move,
  // and it is of Form8.
  drive->Press("Form8.Label6", forms::vbRightButton);
  drive->Release("Form8.Label6", forms::vbRightButton);
  EXPECT_TRUE(world.EffectsOf("move").empty());
  drive->Press("Form8.Label6");
  ASSERT_EQ(world.EffectsOf("move").size(), 1u);
  EXPECT_EQ(world.EffectsOf("move")[0].detail, "Form8");
}

TEST_F(MiniMode, TheButtonsGrowUnderThePointerAndTakeTheWindowOffTheTop) {
  SetFlag(MiniAlwaysOnTop, "1");
  StartMini();
  PastWelcome();
  EXPECT_TRUE(Mini().TopMost());
  // Hovering over the exit button takes the mini window off the top and grows the button from 495
  // to 540 square.
  drive->MoveTo("Form8.Image3");
  EXPECT_FALSE(Mini().TopMost());
  EXPECT_EQ(Mini().ExitButton.Width(), 540);
  EXPECT_EQ(Mini().ExitButton.Height(), 540);
  // Pressing the button shrinks it back to 495.
  drive->Press("Form8.Image3");
  EXPECT_EQ(Mini().ExitButton.Width(), 495);
  Mini().InputMouseUp(forms::vbLeftButton, 0, 200, 200);  // let go off the button: no click
  EXPECT_EQ(Mini().ExitButton.Width(), 540);
  EXPECT_TRUE(Shown(Mini()));
  // Moving over the background picture puts the window back on top and returns both buttons to
  // 495.
  drive->MoveTo("Form8.Image1", 200, 200);
  EXPECT_TRUE(Mini().TopMost());
  EXPECT_EQ(Mini().ExitButton.Width(), 495);
  EXPECT_EQ(Mini().SettingsButton.Width(), 495);
}

TEST_F(MiniMode, ARefusedSettingsClickWarnsAfterTheSoundAndLeavesTheTopAsSet) {
  // " 0 " refuses once it is trimmed, unlike the empty value in the next test.
  SetFlag(ModifyMode, " 0 ");
  SetFlag(MiniAlwaysOnTop, "1");
  SetFlag(MiniSettingsOpen, "0");
  StartMini();
  PastWelcome();
  // The box that the click raises is answered with OK beforehand.
  world.AnswerBox(desktop::vbOK, "对不起，您没有修改权限");
  drive->Click("Form8.Image2");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text,
            "对不起，您没有修改权限\n\r如果您仍想修改，请您退出到主程序输入正确的密码");
  EXPECT_EQ(world.boxes[0].style, 48);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  EXPECT_EQ(Sounds().back(), "\\Start.wav");
  EXPECT_FALSE(Shown(Settings()));
  EXPECT_EQ(Flag(MiniSettingsOpen), "0");
  // The refusal leaves the on-top state alone: the timer keeps running and the window stays
  // top-most.
  EXPECT_TRUE(Mini().OnTopTimer.Enabled());
  EXPECT_TRUE(Mini().TopMost());
}

TEST_F(MiniMode, AnEmptyModifyModeGrantsAndTheSettingsOpenFilledFromTheFile) {
  SetFlag(ModifyMode, "");
  SetFlag(MiniAlwaysOnTop, "1");
  WriteColours({"0", "0", "0", "10", "0", "0", "0", "20", "0", "0", "0", "30"});
  StartMini();
  PastWelcome();
  OpenSettings();
  orvenda::ui::MiniSettings& s = Settings();
  EXPECT_EQ(s.Caption(), "Orvenda1.23--迷你模式--设置配置");
  EXPECT_EQ(s.ColourObjectList.Text(), "窗口背景");
  EXPECT_EQ(s.ColourObjectList.ListCount(), 4);
  EXPECT_EQ(s.RedScroll.Value(), 10);
  EXPECT_EQ(s.GreenScroll.Value(), 20);
  EXPECT_EQ(s.BlueScroll.Value(), 30);
  EXPECT_EQ(s.RedLabel.Caption(), "R：10");
  EXPECT_EQ(s.GreenLabel.Caption(), "G：20");
  EXPECT_EQ(s.BlueLabel.Caption(), "B：30");
  // The RGB caption puts a space between the parenthesis and the red value.
  EXPECT_EQ(s.RgbLabel.Caption(), "RGB( 10，20，30)");
  EXPECT_EQ(s.AlwaysOnTopCheck.Value(), 1);
  // While the settings are open, the stored always-on-top reads "0", the settings window takes the
  // top and the mini window's on-top timer stops, so the mini window is still not top-most three
  // seconds later. The check box keeps the value that was read before the flag was cleared.
  EXPECT_EQ(Flag(MiniAlwaysOnTop), "0");
  EXPECT_EQ(Flag(MiniSettingsOpen), "1");
  EXPECT_TRUE(s.TopMost());
  EXPECT_FALSE(Mini().TopMost());
  EXPECT_FALSE(Mini().OnTopTimer.Enabled());
  world.Advance(3000);
  EXPECT_FALSE(Mini().TopMost());

  // A second click only brings the open window to the front: nothing is read again.
  drive->Scroll("Form18.HS1", 99);
  // A second click on the settings button while they are open reads nothing again: the scroll
  // keeps its 99 and the object list keeps four entries.
  drive->Click("Form8.Image2");
  EXPECT_EQ(s.RedScroll.Value(), 99);
  EXPECT_EQ(s.RedList.List(3), "99");
  EXPECT_EQ(s.ColourObjectList.ListCount(), 4);
  EXPECT_EQ(s.AlwaysOnTopCheck.Value(), 1);

  // Closing writes the always-on-top back and the timer puts the window on top again.
  drive->Click("Form18.Command2");
  // Command2 closes and writes: always-on-top returns to "1", the background red 99 becomes index
  // 3 of value.zor, and the next tick puts the mini window on top.
  EXPECT_FALSE(s.IsLoaded());
  EXPECT_EQ(Flag(MiniAlwaysOnTop), "1");
  EXPECT_EQ(Flag(MiniSettingsOpen), "0");
  EXPECT_EQ(Colours()[3], "99");
  world.Advance(1000);
  EXPECT_TRUE(Mini().TopMost());
}

TEST_F(MiniMode, TheExitWithTheSettingsOpenWritesTheColoursAndSavesTheStore) {
  SetFlag(MiniAlwaysOnTop, "1");
  // Thirteen items. The extra item after the twelve colours is kept and written back trimmed.
  WriteColours({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "extra "});
  StartMini();
  PastWelcome();
  OpenSettings();
  // HS3 is blue, and the background's blue is the twelfth item, so its 12 becomes 200.
  drive->Scroll("Form18.HS3", 200);
  // The exit button ends the session while the settings are open. The colours are written, and
  // critical.bin stores mini mode and the settings as off and always-on-top as "1".
  drive->Click("Form8.Image3");
  EXPECT_TRUE(session->Ended());
  EXPECT_EQ(FileItems("value.zor"),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                      "200", "extra"}));
  EXPECT_EQ(FileItem("critical.bin", MiniModeActive), "0");
  EXPECT_EQ(FileItem("critical.bin", MiniSettingsOpen), "0");
  EXPECT_EQ(FileItem("critical.bin", MiniAlwaysOnTop), "1");
  EXPECT_FALSE(Main().IsLoaded());
}

}  // namespace
}  // namespace orvenda::test
