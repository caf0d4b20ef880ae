/*
 * Shows the borderless course-reminder window. A stretched background picture sits under a framing
 * rectangle, with a heading and a date line that a one-second timer refreshes. Below them are a
 * day line and five period names, each paired with a class line written through ReminderClassLine.
 * Loading sets the background from the program's bg folder and only then reveals OK. OK, or any
 * close by the program or system, unloads the window and hands back the main window enabled and
 * restored; OK also plays the start sound and calls ArmMainWindow.
 */
#include "reminders/form3.h"

#include "app/shell.h"
#include "app/startup.h"
#include "desktop/calendar.h"
#include "desktop/pictures.h"
#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The window's outer size, shared by the background image and the rectangle so that both cover it
// exactly.
constexpr Twips kWidth = 3135, kHeight = 3975;
constexpr Color kGreen = 0x8000;
constexpr const char* kPeriodNames[] = {"1--2节：", "3--4节：", "5--6节：", "7--8节：",
                                        "9--10节："};
}  // namespace

// classLines_ holds Label1 to Label5 in period order, so ReminderClassLine(p), for p from 0 to 4,
// reaches the label beside period name p.
Form3::Form3(App& app)
    : Window(app, "Form3"), classLines_{&Label1, &Label2, &Label3, &Label4, &Label5} {
  Timer1.Tick = [this] { Timer1_Timer(); };
  Command1.Click = [this] { Command1_Click(); };
}

void Form3::Design() {
  DesignWindow({.caption = "Orvenda--课程提醒",
                .width = kWidth,
                .height = kHeight,
                .borderStyle = BorderStyle::None,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  Place(Image1, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(Shape1, {.left = 0,
                 .top = 0,
                 .width = kWidth,
                 .height = kHeight,
                 .shape = ShapeKind::Rectangle,
                 .borderColor = 0xFFC0C0,
                 .fillStyle = 1});
  Place(Label8, {.left = 120,
                 .top = 120,
                 .width = 2175,
                 .height = 255,
                 .caption = "Orvenda v1.23提醒您：",
                 .foreColor = 0xFF0000,
                 .backStyle = 0,
                 .alignment = Alignment::Left});
  Place(Label6, {.left = 0,
                 .top = 480,
                 .width = kWidth,
                 .height = 375,
                 .caption = "",
                 .foreColor = kGreen,
                 .backStyle = 0,
                 .alignment = Alignment::Center});
  Place(Label7, {.left = 120,
                 .top = 960,
                 .width = 2895,
                 .height = 255,
                 .caption = "Label7",
                 .foreColor = kGreen,
                 .backStyle = 0,
                 .alignment = Alignment::Center});
  Label* periodNames[] = {&Label9, &Label10, &Label11, &Label12, &Label13};
  // Rows step 360 twips down from 1200: period 0 is at 1200 and period 4 at 2640. The class labels
  // below use the same tops, so each lines up with its name.
  for (int p = 0; p < 5; ++p)
    Place(*periodNames[p], {.left = 480,
                            .top = static_cast<Twips>(1200 + 360 * p),
                            .width = 1095,
                            .height = 255,
                            .caption = kPeriodNames[p],
                            .foreColor = kGreen,
                            .backStyle = 0});
  for (int p = 0; p < 5; ++p)
    Place(*classLines_[p], {.left = 1440,
                            .top = static_cast<Twips>(1200 + 360 * p),
                            .width = 1455,
                            .height = 255,
                            .caption = "Label" + std::to_string(p + 1),
                            .foreColor = 0xFF,
                            .backStyle = 0,
                            .alignment = Alignment::Center});
  // The button is hidden at design time and shown by Form_Load once the background is set; as the
  // default button, Enter presses it.
  Place(Command1, {.left = 960,
                   .top = 3240,
                   .width = 1095,
                   .height = 375,
                   .caption = "确定(&O)",
                   .visible = false,
                   .toolTip = "关闭本窗口",
                   .isDefault = true});
  // An interval of 1000 gives Timer1_Timer one tick a second.
  Place(Timer1, {.enabled = true, .interval = 1000});
}

void Form3::Form_Load() {
  Image1.Picture(desktop::LoadPicture(desk(), app().Path() + "\\bg\\background\\01.jpg"));
  Command1.Visible(true);
}

// The date line, set only when its text changes.
void Form3::Timer1_Timer() {
  const desktop::DateTime now = desk().clock().Now();
  const std::string line =
      "现在是：" + desktop::DefaultDateTime(now) + " " + desktop::LongWeekdayName(now.date);
  if (Label6.Caption() != line) Label6.Caption(line);
}

// OK: the window closes and the main window comes back through ArmMainWindow.
void Form3::Command1_Click() {
  // The app reference is taken before Unload, and the steps after it reach the main window through
  // that reference.
  App& a = app();
  MousePointer(MousePointer::Hourglass);
  Unload();
  Form1& main = a.Form1();
  main.Enabled(true);
  main.WindowState(WindowState::Normal);
  PlaySound(a, "\\Start.wav");
  ArmMainWindow(a);
}

// Closed by the program or the system, the window unloads itself and gives the main window
// back, restored. It has no close box: a close by the user's keyboard is refused, since it would
// leave the main window hidden with nothing to bring it back; OK (or Enter) is the way out.
void Form3::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == vbFormControlMenu) {
    cancel = 1;
    return;
  }
  // If Unload here raises this query again, the flag makes the nested call return at once.
  // Clearing it afterwards lets a later close be handled the same way.
  if (unloadingItself_) return;
  unloadingItself_ = true;
  Unload();
  unloadingItself_ = false;
  Form1& main = app().Form1();
  main.Enabled(true);
  main.WindowState(WindowState::Normal);
}

}  // namespace orvenda::ui
