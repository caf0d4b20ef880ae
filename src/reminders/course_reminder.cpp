#include "reminders/course_reminder.h"

#include "app/shell.h"
#include "app/startup.h"
#include "desktop/calendar.h"
#include "desktop/pictures.h"
#include "mainwindow/main_window.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 3135, kHeight = 3975;
constexpr Color kGreen = 0x8000;
constexpr const char* kPeriodNames[] = {"1--2节：", "3--4节：", "5--6节：", "7--8节：",
                                        "9--10节："};
}  // namespace

CourseReminder::CourseReminder(App& app) : Window(app, "Form3") {
  DateLineTimer.Tick = [this] { DateLineTick(); };
  OkButton.Click = [this] { OkPressed(); };
}

void CourseReminder::Design() {
  DesignWindow({.caption = "Orvenda--课程提醒",
                .width = kWidth,
                .height = kHeight,
                .borderStyle = BorderStyle::None,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  // clang-format off
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(BorderRectangle, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .shape = ShapeKind::Rectangle, .borderColor = 0xFFC0C0, .fillStyle = 1});
  Place(HeadingLabel, {.left = 120, .top = 120, .width = 2175, .height = 255, .caption = "Orvenda v1.23提醒您：", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Left});
  Place(ReminderDateLineLabel, {.left = 0, .top = 480, .width = kWidth, .height = 375, .caption = "", .foreColor = kGreen, .backStyle = 0, .alignment = Alignment::Center});
  Place(ReminderDayLineLabel, {.left = 120, .top = 960, .width = 2895, .height = 255, .caption = "Label7", .foreColor = kGreen, .backStyle = 0, .alignment = Alignment::Center});
  for (int p = 0; p < 5; ++p)
    Place(PeriodCaption(p), {.left = 480, .top = 1200.0f + 360 * p, .width = 1095, .height = 255, .caption = kPeriodNames[p], .foreColor = kGreen, .backStyle = 0});
  for (int p = 0; p < 5; ++p)
    Place(ReminderClassLine(p), {.left = 1440, .top = 1200.0f + 360 * p, .width = 1455, .height = 255, .caption = "Label" + std::to_string(p + 1), .foreColor = 0xFF, .backStyle = 0, .alignment = Alignment::Center});
  Place(OkButton, {.left = 960, .top = 3240, .width = 1095, .height = 375, .caption = "确定(&O)", .visible = false, .toolTip = "关闭本窗口", .isDefault = true});
  Place(DateLineTimer, {.enabled = true, .interval = 1000});
  // clang-format on
}

void CourseReminder::Form_Load() {
  SkinImage.Picture(desktop::LoadPicture(desk(), app().Path() + "\\bg\\background\\01.jpg"));
  OkButton.Visible(true);
}

// The date line, set only when its text changes.
void CourseReminder::DateLineTick() {
  const desktop::DateTime now = desk().clock().Now();
  const std::string line =
      "现在是：" + desktop::DefaultDateTime(now) + " " + desktop::LongWeekdayName(now.date);
  if (ReminderDateLineLabel.Caption() != line) ReminderDateLineLabel.Caption(line);
}

// OK: the window closes and the main window comes back through ArmMainWindow.
void CourseReminder::OkPressed() {
  App& a = app();
  MousePointer(MousePointer::Hourglass);
  Unload();
  MainWindow& main = a.MainWindow();
  main.Enabled(true);
  main.WindowState(WindowState::Normal);
  PlaySound(a, "\\Start.wav");
  ArmMainWindow(a);
}

// Closed by the program or the system, the window unloads itself and gives the main window
// back, restored. It has no close box: a close by the user's keyboard is refused, since it would
// leave the main window hidden with nothing to bring it back; OK (or Enter) is the way out.
void CourseReminder::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == vbFormControlMenu) {
    cancel = 1;
    return;
  }
  if (unloadingItself_) return;
  unloadingItself_ = true;
  Unload();
  unloadingItself_ = false;
  MainWindow& main = app().MainWindow();
  main.Enabled(true);
  main.WindowState(WindowState::Normal);
}

}  // namespace orvenda::ui
