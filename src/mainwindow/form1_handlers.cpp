// The main window's frame: the title strip and dragging, the close and minimise labels, the
// right-click menu at the pointer, and the menus hidden when the pointer reaches the chrome.
// The one-second tick is in form1_tick.cpp, the hovers of the grid in form1_hovers.cpp.
#include "app/shell.h"
#include "mainwindow/form1.h"
#include "mainwindow/looks.h"
#include "menus/form11.h"
#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Color kFrameHover = 0xFFFF80, kFrameReleased = 0xC000;
constexpr const char* kCaptionHints[] = {"^_^ 上午", "^_^ 下午", "^_^ 晚上", "^_^ 本行为星期数",
                                         "^_^ 本列为时间相关项"};
}  // namespace

void Form1::BindHandlers() {
  Timer1.Tick = [this] { Timer1_Timer(); };

  // The title strip and the title: a left press drags the window.
  Image4.MouseDown = [this](int button, int, float, float) { TitleStrip_MouseDown(button); };
  Label90.MouseDown = [this](int button, int, float, float) { TitleStrip_MouseDown(button); };
  Image4.MouseMove = [this](int, int, float, float) {
    StatusHint(app(), "^_^请您按住鼠标左键拖动");
    HideMainMenu(app());
    FrameLabelsIdle(*this);
  };
  Image2.MouseMove = [this](int, int, float, float) { HideMainMenu(app()); };
  Label89.MouseMove = [this](int, int, float, float) { HideMainMenu(app()); };
  Label93.MouseMove = [this](int, int, float, float) { HideAllMenus(app()); };
  Label94.MouseMove = [this](int, int, float, float) {
    HideAllMenus(app());
    FrameLabelsIdle(*this);
  };

  // The background: the idle look, the main menu on a right press, a click hides it.
  Image1.MouseMove = [this](int, int, float, float) { ResetMainWindowLook(app()); };
  Image1.MouseDown = [this](int button, int shift, float x, float y) {
    Image1_MouseDown(button, shift, x, y);
  };
  Image1.Click = [this] { HideMainMenu(app()); };

  // Close and minimise.
  Label52.MouseMove = [this](int, int, float, float) {
    FrameLabel_MouseMove(Label52, "^_^单击关闭Orvenda");
  };
  Label52.MouseDown = [this](int, int, float, float) { FrameLabel_MouseDown(Label52); };
  Label52.MouseUp = [this](int, int, float, float) { FrameLabel_MouseUp(Label52); };
  Label52.Click = [this] { ExitProgram(app()); };
  Label91.MouseMove = [this](int, int, float, float) {
    FrameLabel_MouseMove(Label91, "^_^单击最小化");
  };
  Label91.MouseDown = [this](int, int, float, float) { FrameLabel_MouseDown(Label91); };
  Label91.MouseUp = [this](int, int, float, float) { FrameLabel_MouseUp(Label91); };
  Label91.Click = [this] { Label91_Click(); };

  // The grid: hover hints and highlights, the pressed look of the labels that act as buttons.
  for (int k = 0; k < 40; ++k) {
    forms::Label& label = ClickableGridLabel(*this, k);
    label.MouseMove = [this, k](int, int, float, float) { GridLabel_MouseMove(k); };
    PressedLook(label);
  }
  for (forms::Label* week : {&Label41, &Label42}) {
    week->MouseMove = [this, week](int, int, float, float) { WeekNumber_MouseMove(*week); };
    PressedLook(*week);
  }
  for (forms::Label* line : {&Label80, &Label81, &Label82}) PressedLook(*line);
  forms::Label* captions[] = {&Label59o, &Label60o, &Label61o, &Label62o, &Label63o};
  for (int k = 0; k < 5; ++k) {
    const char* hint = kCaptionHints[k];
    captions[k]->MouseMove = [this, hint](int, int, float, float) { StatusHint(app(), hint); };
  }
  Label92.MouseMove = [this](int, int, float, float) {
    StatusHint(app(), "^_^" + Label92.Caption());
  };

  // The day summary: shown over a weekday header, hidden when the pointer reaches it.
  for (int d = 0; d < 7; ++d)
    WeekdayHeader(d).MouseMove = [this, d](int, int, float x, float y) {
      WeekdayHeader_MouseMove(d, x, y);
    };
  Label95.MouseMove = [this](int, int, float, float) { Label95.Visible(false); };
}

// Any button hides the main menu; only the left one starts the move.
void Form1::TitleStrip_MouseDown(int button) {
  HideMainMenu(app());
  if (button == vbLeftButton) DragWindow(*this);
}

// The main menu opens with its top-left corner at the window's edges plus the pointer's position
// on the background; it is shown first and then moved, and never kept within the screen.
void Form1::Image1_MouseDown(int button, int /*shift*/, float x, float y) {
  MousePointer(forms::MousePointer::Hourglass);
  if (button == vbRightButton) {
    Form11& menu = app().Form11();
    menu.Show();
    menu.Left(Left() + x);
    menu.Top(Top() + y);
  }
  MousePointer(forms::MousePointer::Default);
}

void Form1::FrameLabel_MouseMove(forms::Label& label, const char* hint) {
  label.ForeColor(kFrameHover);
  HideMainMenu(app());
  StatusHint(app(), hint);
}

void Form1::FrameLabel_MouseDown(forms::Label& label) {
  label.Appearance(Appearance::ThreeD);
  label.BorderStyle(1);
  label.ForeColor(kFrameHover);
}

void Form1::FrameLabel_MouseUp(forms::Label& label) {
  label.BorderStyle(0);
  label.Appearance(Appearance::Flat);
  label.ForeColor(kFrameReleased);
}

// Minimised first, so the sound is heard while the window goes to the taskbar.
void Form1::Label91_Click() {
  WindowState(forms::WindowState::Minimized);
  PlaySound(app(), "\\CAMERA.wav");
}

}  // namespace orvenda::ui
