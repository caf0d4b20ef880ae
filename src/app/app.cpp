/*
 * Window and App members out of line: a window reaches the desktop through its App, Start
 * dispatches the splash's Show, message boxes go to the desktop.
 */
#include "app/app.h"

#include "app/splash.h"

namespace orvenda {

Window::Window(App& app, std::string name) : forms::Form(app, std::move(name)), app_(&app) {}
desktop::Desktop& Window::desk() const { return app_->desk(); }

void App::Start() {
  Dispatch("frmSplash.Show", [&] { Splash().Show(); });
}

int App::MsgBox(const std::string& text, int style, const std::string& title) {
  return desktop::MsgBox(*desktop_, text, style, title);
}

}  // namespace orvenda
