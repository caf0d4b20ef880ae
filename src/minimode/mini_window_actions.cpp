// The mini window's mouse actions, and the ways into and out of mini mode.
#include "app/shell.h"
#include "common/text.h"
#include "mainwindow/cell_actions.h"
#include "mainwindow/main_window.h"
#include "menus/main_menu.h"
#include "minimode/mini_mode.h"
#include "minimode/mini_settings.h"
#include "minimode/mini_window.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kButtonAtRest = 495, kButtonUnderPointer = 540;
}  // namespace

void MiniWindow::BindHandlers() {
  TodayClassesTimer.Tick = [this] { TodayClassesTimer_Timer(); };
  OnTopTimer.Tick = [this] { OnTopTimer_Timer(); };
  CornerClockTimer.Tick = [this] { CornerClockTimer_Timer(); };

  // The background and the class layout's lines: a double click leaves mini mode, the left
  // button drags the window.
  std::vector<Control*> surface = {&BackgroundImage, &ClassStatusLine, &ClassClockLine};
  for (Label& l : PeriodLines) surface.push_back(&l);
  for (Control* c : surface) {
    c->DblClick = [this] { LeaveMiniMode(app()); };
    c->MouseDown = [this](int button, int, float, float) {
      if (button == vbLeftButton) DragWindow(*this);
    };
  }
  BackgroundImage.MouseMove = [this](int, int, float, float) { Background_MouseMove(); };

  // The buttons grow under the pointer, shrink while pressed and take the window off the top.
  for (Image* button : {&SettingsButton, &ExitButton}) {
    button->MouseMove = [this, button](int, int, float, float) {
      TopMost(false);
      ButtonSize(button, kButtonUnderPointer);
    };
    button->MouseDown = [button](int, int, float, float) { ButtonSize(button, kButtonAtRest); };
    button->MouseUp = [button](int, int, float, float) { ButtonSize(button, kButtonUnderPointer); };
  }
  SettingsButton.Click = [this] { SettingsButton_Click(); };
  ExitButton.Click = [this] { ExitButton_Click(); };
}

void MiniWindow::ButtonSize(Image* button, Twips size) {
  button->Width(size);
  button->Height(size);
}

void MiniWindow::Background_MouseMove() {
  TopMost(common::Trim(app().Store().Flag(flag::MiniAlwaysOnTop)) == "1");
  ButtonSize(&SettingsButton, kButtonAtRest);
  ButtonSize(&ExitButton, kButtonAtRest);
}

void MiniWindow::SettingsButton_Click() {
  App& a = app();
  TopMost(false);
  OnTopTimer.Enabled(false);
  if (!CheckModifyPermission(a, GateAnnounce::Sound, true, GateRefusal::Plain)) {
    // Refused: the window keeps its always-on-top as the setting says.
    if (!IsLoaded()) return;
    OnTopTimer.Enabled(true);
    TopMost(common::Trim(a.Store().Flag(flag::MiniAlwaysOnTop)) == "1");
    return;
  }
  // A settings window already open only comes to the front: filling it again would drop the
  // changes made in it and its always-on-top choice.
  MiniSettings& settings = a.MiniSettings();
  if (settings.IsLoaded() && settings.Peek().visible) {
    settings.Show();
    return;
  }
  settings.Open();
}

void MiniWindow::ExitButton_Click() { ExitFromMiniMode(app()); }

}  // namespace orvenda::ui

namespace orvenda {

void EnterMiniMode(App& app) {
  app.MiniWindow().Show();
  app.MainWindow().Hide();
}

void LeaveMiniMode(App& app) {
  ui::MainMenu& menu = app.MainMenu();
  menu.MiniRefreshTimer.Enabled(false);
  menu.NormalRefreshTimer.Enabled(true);
  app.MiniWindow().Unload();
  if (common::Trim(app.Store().Flag(flag::MiniSettingsOpen)) == "1") app.MiniSettings().Unload();
  ui::MainWindow& main = app.MainWindow();
  main.Show();
  main.WindowState(forms::WindowState::Normal);
}

void ExitFromMiniMode(App& app) {
  for (Window* w : app.WindowsAt(AtExit::Close)) w->Unload();
  app.MiniSettings().Unload();
  app.MiniWindow().Unload();
  for (Window* w : app.WindowsAt(AtExit::Main)) w->Unload();
  app.End();
}

}  // namespace orvenda
