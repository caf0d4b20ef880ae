#include "minimode/mini_window.h"

#include "common/text.h"
#include "desktop/calendar.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 3630, kHeight = 2175;
}  // namespace

MiniWindow::MiniWindow(App& app) : Window(app, "Form8") {}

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
  Place(SettingsButton, {.left = 120, .top = 840, .width = 495, .height = 495, .toolTip = "打开配置设置", .stretch = true});
  Place(ExitButton, {.left = 2880, .top = 840, .width = 495, .height = 495, .toolTip = "退出Orvenda", .stretch = true});
  Place(TodayClassesTimer, {.enabled = true, .interval = 1000});
  Place(OnTopTimer, {.enabled = true, .interval = 1000});
  Place(CornerClockTimer, {.enabled = true, .interval = 1000});
  // clang-format on
}

// The flag, the corner, the shape, the texts and the welcome state. The colours and the
// background picture come with the mini settings window's colour lists.
void MiniWindow::Form_Load() {
  App& a = app();
  SettingsStore& store = a.Store();
  store.SetFlag(flag::MiniModeActive, "1");

  const std::string corner = common::Trim(store.Text(text::MiniStartCorner));
  const Twips right = desk().ScreenWidth() - Width();
  const Twips bottom = desk().ScreenHeight() - Height();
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

  const double alignment =
      common::RoundHalfEven(common::Val(common::Trim(store.Text(text::MiniSubjectAlignment))));
  const Alignment subjects = alignment == 1   ? Alignment::Right
                             : alignment == 2 ? Alignment::Center
                                              : Alignment::Left;
  for (Label& l : PeriodLines) l.Alignment(subjects);

  const desktop::DateTime now = desk().clock().Now();
  const std::string clock = desktop::FormatDateTime(now, "yyyy年m月d日") + " " +
                            desktop::LongWeekdayName(now.date) + " " +
                            desktop::FormatDateTime(now, "hh:mm:ss");
  ClassClockLine.Caption(clock);
  NoClassClockLine.Caption(clock);

  for (Label* l : labels) l->Visible(false);
  WelcomeLabel.Visible(true);
  SettingsButton.Visible(false);
  ExitButton.Visible(false);
}

void MiniWindow::Form_QueryUnload(int&, int) { app().Store().SetFlag(flag::MiniModeActive, "0"); }

}  // namespace orvenda::ui
