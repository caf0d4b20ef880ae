// The main window's frame: the title strip and dragging, the close and minimise labels, the
// right-click menu at the pointer, and the menus hidden when the pointer reaches the chrome.
// The one-second tick is in form1_tick.cpp, the hovers of the grid in form1_hovers.cpp.
#include "app/shell.h"
#include "mainwindow/cell_actions.h"
#include "mainwindow/looks.h"
#include "mainwindow/main_window.h"
#include "menus/main_menu.h"
#include "menus/menu_looks.h"
#include "reminders/alarm_checks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Color kFrameHover = 0xFFFF80, kFrameReleased = 0xC000;
constexpr const char* kCaptionHints[] = {"^_^ 上午", "^_^ 下午", "^_^ 晚上", "^_^ 本行为星期数",
                                         "^_^ 本列为时间相关项"};
}  // namespace

void MainWindow::BindHandlers() {
  TickTimer.Tick = [this] { SecondTick(); };
  BindDueChecks(*this);

  // The title strip and the title: a left press drags the window.
  TitleStrip.MouseDown = [this](int button, int, float, float) { TitleStrip_MouseDown(button); };
  TitleLabel.MouseDown = [this](int button, int, float, float) { TitleStrip_MouseDown(button); };
  TitleStrip.MouseMove = [this](int, int, float, float) {
    StatusHint(app(), "^_^请您按住鼠标左键拖动");
    HideMainMenu(app());
    FrameLabelsIdle(*this);
  };
  TitleIcon.MouseMove = [this](int, int, float, float) { HideMainMenu(app()); };
  ClockLine.MouseMove = [this](int, int, float, float) { HideMainMenu(app()); };
  LeftEdgeStrip.MouseMove = [this](int, int, float, float) { HideAllMenus(app()); };
  RightEdgeStrip.MouseMove = [this](int, int, float, float) {
    HideAllMenus(app());
    FrameLabelsIdle(*this);
  };

  // The background: the idle look, the main menu on a right press, a click hides it.
  MainBackground.MouseMove = [this](int, int, float, float) { ResetMainWindowLook(app()); };
  MainBackground.MouseDown = [this](int button, int shift, float x, float y) {
    BackgroundPressed(button, shift, x, y);
  };
  MainBackground.Click = [this] { HideMainMenu(app()); };

  // Close and minimise.
  CloseLabel.MouseMove = [this](int, int, float, float) {
    FrameLabel_MouseMove(CloseLabel, "^_^单击关闭Orvenda");
  };
  CloseLabel.MouseDown = [this](int, int, float, float) { FrameLabel_MouseDown(CloseLabel); };
  CloseLabel.MouseUp = [this](int, int, float, float) { FrameLabel_MouseUp(CloseLabel); };
  CloseLabel.Click = [this] { ExitProgram(app()); };
  MinimiseLabel.MouseMove = [this](int, int, float, float) {
    FrameLabel_MouseMove(MinimiseLabel, "^_^单击最小化");
  };
  MinimiseLabel.MouseDown = [this](int, int, float, float) { FrameLabel_MouseDown(MinimiseLabel); };
  MinimiseLabel.MouseUp = [this](int, int, float, float) { FrameLabel_MouseUp(MinimiseLabel); };
  MinimiseLabel.Click = [this] { MinimiseClicked(); };

  // The grid: hover hints and highlights, the pressed look of the labels that act as buttons.
  for (int k = 0; k < 40; ++k) {
    forms::Label& label = ClickableGridLabel(*this, k);
    label.MouseMove = [this, k](int, int, float, float) { GridLabel_MouseMove(k); };
    PressedLook(label);
  }
  for (forms::Label* week : {&TermWeeksLabel, &CurrentWeekLabel}) {
    week->MouseMove = [this, week](int, int, float, float) { WeekNumber_MouseMove(*week); };
    PressedLook(*week);
  }
  for (int i : {26, 27, 28}) PressedLook(WeekRangeLine(i));
  forms::Label* captions[] = {&DayPartLabel(0), &DayPartLabel(1), &DayPartLabel(2),
                              &WeekdayCornerLabel, &TimeCornerLabel};
  for (int k = 0; k < 5; ++k) {
    const char* hint = kCaptionHints[k];
    captions[k]->MouseMove = [this, hint](int, int, float, float) { StatusHint(app(), hint); };
  }
  TimetableNameLabel.MouseMove = [this](int, int, float, float) {
    StatusHint(app(), "^_^" + TimetableNameLabel.Caption());
  };

  // The day summary: shown over a weekday header, hidden when the pointer reaches it.
  for (int d = 0; d < 7; ++d)
    WeekdayHeader(d).MouseMove = [this, d](int, int, float x, float y) {
      WeekdayHeader_MouseMove(d, x, y);
    };
  DaySummaryPopup.MouseMove = [this](int, int, float, float) { DaySummaryPopup.Visible(false); };

  // The clicks that open the course editor.
  BindCellActions(*this);
}

// Any button hides the main menu; only the left one starts the move.
void MainWindow::TitleStrip_MouseDown(int button) {
  HideMainMenu(app());
  if (button == vbLeftButton) DragWindow(*this);
}

// The main menu opens with its top-left corner at the window's edges plus the pointer's position
// on the background; it is shown first and then moved, and never kept within the screen.
void MainWindow::BackgroundPressed(int button, int /*shift*/, float x, float y) {
  MousePointer(forms::MousePointer::Hourglass);
  if (button == vbRightButton) {
    MainMenu& menu = app().MainMenu();
    menu.Show();
    menu.Left(Left() + x);
    menu.Top(Top() + y);
  }
  MousePointer(forms::MousePointer::Default);
}

void MainWindow::FrameLabel_MouseMove(forms::Label& label, const char* hint) {
  label.ForeColor(kFrameHover);
  HideMainMenu(app());
  StatusHint(app(), hint);
}

void MainWindow::FrameLabel_MouseDown(forms::Label& label) {
  label.Appearance(Appearance::ThreeD);
  label.BorderStyle(1);
  label.ForeColor(kFrameHover);
}

void MainWindow::FrameLabel_MouseUp(forms::Label& label) {
  label.BorderStyle(0);
  label.Appearance(Appearance::Flat);
  label.ForeColor(kFrameReleased);
}

// Minimised first, so the sound is heard while the window goes to the taskbar.
void MainWindow::MinimiseClicked() {
  WindowState(forms::WindowState::Minimized);
  PlaySound(app(), "\\CAMERA.wav");
}

}  // namespace orvenda::ui
