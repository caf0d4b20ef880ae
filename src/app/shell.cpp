#include "app/shell.h"

#include "app/app.h"
#include "app/form7.h"
#include "mainwindow/form1.h"

namespace orvenda {

void PlaySound(App& app, const std::string& file) {
  ui::Form7& host = app.Form7();
  host.MMControl1.FileName(app.Path() + file);
  host.MMControl1.Command("sound");
}

void DragWindow(forms::Form& window) { window.StartMove(); }

void ExitProgram(App& app) {
  for (AtExit step : {AtExit::Splash, AtExit::Close, AtExit::Main})
    for (Window* w : app.WindowsAt(step)) w->Unload();
  app.End();
}

void StatusHint(App& app, const std::string& hint) { app.Form1().Label53.Caption(hint); }

}  // namespace orvenda
