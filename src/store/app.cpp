/*
 * Builds the main program. The constructor takes its folder text from the desktop, creates every
 * window up front, each holding the App, and ties the end of the program to Form1. Start hands the
 * showing of the splash window to Dispatch, and MsgBox passes straight through to the desktop's
 * message box.
 */
#include "store/app.h"

#include "store/all_windows.h"

namespace orvenda {

// The window keeps the App by pointer, so desk() always reaches the desktop through the App.
Window::Window(App& app, std::string name) : forms::Form(app, std::move(name)), app_(&app) {}
desktop::Desktop& Window::desk() const { return app_->desk(); }

App::App(desktop::Desktop& desktop) : forms::Program(kProgramName, desktop), desktop_(&desktop) {
  SetFolderText(desktop.ProgramFolderText());
  frmsplash_ = std::make_unique<ui::frmSplash>(*this);
  form1_ = std::make_unique<ui::Form1>(*this);
  form2_ = std::make_unique<ui::Form2>(*this);
  form3_ = std::make_unique<ui::Form3>(*this);
  form4_ = std::make_unique<ui::Form4>(*this);
  form5_ = std::make_unique<ui::Form5>(*this);
  form6_ = std::make_unique<ui::Form6>(*this);
  form7_ = std::make_unique<ui::Form7>(*this);
  form8_ = std::make_unique<ui::Form8>(*this);
  form9_ = std::make_unique<ui::Form9>(*this);
  form10_ = std::make_unique<ui::Form10>(*this);
  form11_ = std::make_unique<ui::Form11>(*this);
  form12_ = std::make_unique<ui::Form12>(*this);
  form13_ = std::make_unique<ui::Form13>(*this);
  form14_ = std::make_unique<ui::Form14>(*this);
  form15_ = std::make_unique<ui::Form15>(*this);
  form16_ = std::make_unique<ui::Form16>(*this);
  form17_ = std::make_unique<ui::Form17>(*this);
  form18_ = std::make_unique<ui::Form18>(*this);
  form20_ = std::make_unique<ui::Form20>(*this);
  // Closing the main window ends the program; the mini and alarm windows do not keep it alive.
  EndWithWindow(*form1_);
}

App::~App() = default;

void App::Start() {
  // The lambda captures this by reference, so the App must still exist when the dispatched call
  // runs.
  Dispatch("frmSplash.Show", [&] { frmsplash_->Show(); });
}

// The style and the returned button code pass through unchanged.
int App::MsgBox(const std::string& text, int style, const std::string& title) {
  return desktop::MsgBox(*desktop_, text, style, title);
}

}  // namespace orvenda
