#include "app/shell.h"

#include "app/app.h"
#include "app/host_window.h"
#include "common/ui/looks.h"
#include "mainwindow/main_window.h"

namespace orvenda {

void PlaySound(App& app, const std::string& file) {
  common::PlaySound(app.HostWindow().SoundPlayer, app.Path(), file);
}

void DragWindow(forms::Form& window) { window.StartMove(); }

void ExitProgram(App& app) {
  for (AtExit step : {AtExit::Splash, AtExit::Close, AtExit::Main})
    for (Window* w : app.WindowsAt(step)) w->Unload();
  app.End();
}

void StatusHint(App& app, const std::string& hint) { app.MainWindow().StatusLine.Caption(hint); }

void HintOnMouseMove(forms::Control& control, App& app, const char* hint) {
  control.MouseMove = [&app, hint](int, int, float, float) { StatusHint(app, hint); };
}

}  // namespace orvenda
