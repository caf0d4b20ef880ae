// The main program: its windows and the desktop it runs on. Windows reach each other through it
// (app.Form1().Combo3), each window one instance, created on its first touch.
#pragma once

#include <memory>
#include <string>

#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda {

class App;

namespace ui {
class frmSplash;
class Form1;
}  // namespace ui

// A window of the main program.
class Window : public forms::Form {
 public:
  Window(App& app, std::string name);
  App& app() const { return *app_; }
  desktop::Desktop& desk() const;

 private:
  App* app_;
};

inline constexpr const char* kProgramName = "Orvenda";
inline constexpr const char* kTitle = "Orvenda v1.23";

class App : public forms::Program {
 public:
  explicit App(desktop::Desktop& desktop);
  ~App() override;

  desktop::Desktop& desk() const { return *desktop_; }
  // The program folder as the program writes it, followed by a backslash name.
  std::string Path() const { return desktop_->ProgramFolderText(); }

  ui::frmSplash& frmSplash();
  ui::Form1& Form1();

  // The platform creates the start-up window, loads it and shows it.
  void Start();
  // Shows a message box titled as given and returns the button pressed.
  int MsgBox(const std::string& text, int style, const std::string& title);

 private:
  desktop::Desktop* desktop_;
  std::unique_ptr<ui::frmSplash> splash_;
  std::unique_ptr<ui::Form1> form1_;
};

}  // namespace orvenda
