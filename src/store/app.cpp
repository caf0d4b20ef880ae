#include "store/app.h"

#include "mainwindow/form1.h"
#include "store/frm_splash.h"

namespace orvenda {

Window::Window(App& app, std::string name) : forms::Form(app, std::move(name)), app_(&app) {}
desktop::Desktop& Window::desk() const { return app_->desk(); }

App::App(desktop::Desktop& desktop) : forms::Program(kProgramName, desktop), desktop_(&desktop) {
  SetFolderText(desktop.ProgramFolderText());
  splash_ = std::make_unique<ui::frmSplash>(*this);
  form1_ = std::make_unique<ui::Form1>(*this);
}

App::~App() = default;

ui::frmSplash& App::frmSplash() { return *splash_; }
ui::Form1& App::Form1() { return *form1_; }

void App::Start() {
  Dispatch("frmSplash.Show", [&] { splash_->Show(); });
}

int App::MsgBox(const std::string& text, int style, const std::string& title) {
  return desktop::MsgBox(*desktop_, text, style, title);
}

}  // namespace orvenda
