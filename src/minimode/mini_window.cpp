/*
 * The mini-mode window: a borderless window with no taskbar entry that shows today's five periods,
 * a status line and a clock. Design places the controls and starts three one-second timers.
 * Form_Load sets the active flag, moves the window to the stored corner, clips it to an ellipse,
 * applies alignment, tooltips, clock and colours, and leaves only the welcome label showing. The
 * timers then copy today's cells and the week label from the main window's grid and pick the class
 * or no-class layout, re-apply always-on-top, and snap the window back to its corner while
 * refreshing the clock. Unloading clears the active flag.
 */
#include "minimode/mini_window.h"

#include <cmath>

#include "common/text.h"
#include "mainwindow/main_window.h"
#include "minimode/mini_colours.h"
#include "minimode/mini_mode.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// Window and background size in twips. Form_Load and the corner timer subtract these from the
// screen size to reach the right and bottom corners.
constexpr Twips kWidth = 3630, kHeight = 2175;
// The bottom corners keep this far above the screen's bottom edge once the window runs.
constexpr Twips kBottomGap = 360;
// Pictures of the program folder: the buttons' pointer (a 32 x 32 two-colour hand with a raised
// index finger whose tip is the hot spot at (10, 3)), the settings button's list and pencil, the
// exit button's stop sign.
constexpr const char* kButtonPointer = "\\cur&ico\\H_POINT.cur";
constexpr const char* kSettingsPicture = "\\icons\\Velmora.ico";
constexpr const char* kExitPicture = "\\cur&ico\\CNFNOT.ico";
// Indexed by period p, 0 to 4. Each prefix is put before that period's grid text.
constexpr const char* kPeriodPrefixes[] = {"1--2 ：", "3--4 ：", "5--6 ：", "7--8 ：", "9--10："};
// Indexed by the day from TodayWeekdayIndex, so that index has to stay within 0 to 6.
constexpr const char* kWeekdays[] = {"一", "二", "三", "四", "五", "六", "日"};
}  // namespace

MiniWindow::MiniWindow(App& app) : Window(app, "Form8") { BindHandlers(); }

void MiniWindow::Design() {
  DesignWindow({.caption = "迷你模式",
                .left = 11475,
                .top = 10515,
                .width = kWidth,
                .height = kHeight,
                .borderStyle = BorderStyle::None,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::Manual,
                .backColor = 0xC0C000});
  // clang-format off
  Place(BackgroundImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(ClassStatusLine, {.left = 600, .top = 240, .width = 2295, .height = 255, .foreColor = 0xFFFF, .backStyle = 0, .alignment = Alignment::Center});
  for (int p = 0; p < 5; ++p)
    Place(PeriodLine(p), {.left = 960, .top = 480.0f + 240 * p, .width = 1935, .height = 255, .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Left});
  Place(ClassClockLine, {.left = 720, .top = 1680, .width = 2175, .height = 495, .foreColor = 0xFF80FF, .backStyle = 0, .alignment = Alignment::Center});
  Place(NoClassStatusLine, {.left = 720, .top = 720, .width = 2055, .height = 255, .backStyle = 0, .alignment = Alignment::Center});
  Place(NoClassClockLine, {.left = 720, .top = 1200, .width = 2175, .height = 495, .backStyle = 0, .alignment = Alignment::Center});
  Place(WelcomeLabel, {.left = 240, .top = 600, .width = 3015, .height = 735, .caption = "迷你欢迎", .foreColor = 0x80FFFF, .backStyle = 0, .alignment = Alignment::Center, .fontName = "幼圆", .fontSize = 36, .fontBold = true});
  Place(SettingsButton, {.left = 120, .top = 840, .width = 495, .height = 495, .toolTip = "打开配置设置", .mousePointer = MousePointer::Custom, .mouseIcon = kButtonPointer, .picture = kSettingsPicture, .stretch = true});
  Place(ExitButton, {.left = 2880, .top = 840, .width = 495, .height = 495, .toolTip = "退出Orvenda", .mousePointer = MousePointer::Custom, .mouseIcon = kButtonPointer, .picture = kExitPicture, .stretch = true});
  // All three timers run from load at one-second intervals, and the first tick of this one ends
  // the welcome state.
  Place(TodayClassesTimer, {.enabled = true, .interval = 1000});
  Place(OnTopTimer, {.enabled = true, .interval = 1000});
  Place(CornerClockTimer, {.enabled = true, .interval = 1000});
  // clang-format on
}

// The flag, the corner, the shape, the texts, the welcome state, then the colours and the
// background from value.zor (or the built-in colours).
void MiniWindow::Form_Load() {
  App& a = app();
  SettingsStore& store = a.Store();
  store.SetFlag(flag::MiniModeActive, "1");

  const std::string corner = common::Trim(store.Text(text::MiniStartCorner));
  // With a screen 15360 twips wide, right is 15360 − 3630 = 11730, flush with the right edge.
  // Unlike the corner timer, no bottom gap is kept here.
  const Twips right = desk().ScreenWidth() - Width();
  const Twips bottom = desk().ScreenHeight() - Height();
  // A corner text that matches none of the four leaves the window at its designed left and top.
  if (corner == "左上角") Move(0, 0);
  if (corner == "右上角") Move(right, 0);
  if (corner == "左下角") Move(0, bottom);
  if (corner == "右下角") Move(right, bottom);

  Show();
  SetRegion(EllipseRegion{0, 0, 240, 140});

  const char* const tip = "退出迷你模式请双击";
  BackgroundImage.ToolTipText(tip);
  Label* labels[] = {&PeriodLine(0),  &PeriodLine(1),     &PeriodLine(2),
                     &PeriodLine(3),  &PeriodLine(4),     &ClassStatusLine,
                     &ClassClockLine, &NoClassStatusLine, &NoClassClockLine};
  for (Label* l : labels) l->ToolTipText(tip);

  TopMost(common::Trim(store.Flag(flag::MiniAlwaysOnTop)) == "1");

  // 0 left, 1 right, 2 and any other number centred; empty or no number gives 0.
  const double alignment =
      common::RoundHalfEven(common::Val(common::Trim(store.Text(text::MiniSubjectAlignment))));
  const Alignment subjects = alignment == 0   ? Alignment::Left
                             : alignment == 1 ? Alignment::Right
                                              : Alignment::Center;
  for (Label& l : PeriodLines) l.Alignment(subjects);

  const std::string clock = MiniClockText(desk().clock().Now());
  ClassClockLine.Caption(clock);
  NoClassClockLine.Caption(clock);

  // Every content line starts hidden behind the welcome text. The first TodayClassesTimer tick
  // picks the layout and swaps the welcome label for the two buttons.
  for (Label* l : labels) l->Visible(false);
  WelcomeLabel.Visible(true);
  SettingsButton.Visible(false);
  ExitButton.Visible(false);

  ReadColourFile(a);
  if (store.Flag(flag::MiniDefaultColours) == "1")
    ApplyDefaultColours(a);
  else
    ApplyListColours(a);
}

// Clears the flag set by Form_Load whatever the unload mode. Cancel is never set, so the unload
// goes ahead.
void MiniWindow::Form_QueryUnload(int&, int) { app().Store().SetFlag(flag::MiniModeActive, "0"); }

// Today's five periods from the main window's grid as displayed, the week, and the layout.
void MiniWindow::TodayClassesTimer_Timer() {
  App& a = app();
  // With no weekday index, the lines keep their last texts and visibility, yet the welcome state
  // below still ends.
  if (const std::optional<int> day = TodayWeekdayIndex(a)) {
    MainWindow& main = a.MainWindow();
    bool anyClass = false;
    for (int p = 0; p < 5; ++p) {
      // The grid holds five cells per day, day by day: day 2, period 3 is cell 5 × 2 + 3 = 13. A
      // period counts as a class when its trimmed caption is non-empty.
      const std::string cell = main.GridCell(5 * *day + p).Caption();
      PeriodLine(p).Caption(kPeriodPrefixes[p] + cell);
      if (!common::Trim(cell).empty()) anyClass = true;
    }
    const std::string week = common::Trim(main.CurrentWeekLabel.Caption());
    const std::string status =
        "本周第" + week + "周您周" + kWeekdays[*day] + (anyClass ? "有课" : "没有课");
    ClassStatusLine.Caption(status);
    // The no-class status is updated only when it will be shown. With classes it keeps its older
    // text while hidden.
    if (!anyClass) NoClassStatusLine.Caption(status);
    for (Label& l : PeriodLines) l.Visible(anyClass);
    ClassStatusLine.Visible(anyClass);
    ClassClockLine.Visible(anyClass);
    NoClassStatusLine.Visible(!anyClass);
    NoClassClockLine.Visible(!anyClass);
  }
  WelcomeLabel.Visible(false);
  SettingsButton.Visible(true);
  ExitButton.Visible(true);
}

void MiniWindow::OnTopTimer_Timer() {
  TopMost(common::Trim(app().Store().Flag(flag::MiniAlwaysOnTop)) == "1");
}

// Back to the corner every second (the bottom corners a little above the edge), and the clock.
void MiniWindow::CornerClockTimer_Timer() {
  const std::string corner = common::Trim(app().Store().Text(text::MiniStartCorner));
  const Twips right = desk().ScreenWidth() - Width();
  // With a screen 11520 twips high, the bottom corners sit at top 11520 − 2175 − 360 = 8985.
  const Twips bottom = desk().ScreenHeight() - Height() - kBottomGap;
  if (corner == "左上角") Move(0, 0);
  if (corner == "右上角") Move(right, 0);
  if (corner == "左下角") Move(0, bottom);
  if (corner == "右下角") Move(right, bottom);
  const desktop::DateTime now = desk().clock().Now();
  // Both labels are compared against the text for the same now, so they stay identical. A label is
  // rewritten only when its text differs.
  if (MiniClockText(now) != ClassClockLine.Caption()) ClassClockLine.Caption(MiniClockText(now));
  if (MiniClockText(now) != NoClassClockLine.Caption())
    NoClassClockLine.Caption(MiniClockText(now));
}

}  // namespace orvenda::ui

namespace orvenda {

// Joins the formatted date, the long weekday name of now's date and the formatted time with single
// spaces. Both clock labels use this text.
std::string MiniClockText(const desktop::DateTime& now) {
  return desktop::FormatDateTime(now, "yyyy年m月d日") + " " + desktop::LongWeekdayName(now.date) +
         " " + desktop::FormatDateTime(now, "hh:mm:ss");
}

}  // namespace orvenda
