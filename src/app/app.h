// The main program: its windows and the desktop it runs on. Windows reach each other through it
// (app.Form10().Combo3), each window one instance, created on its first touch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/windows.h"
#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"
#include "store/settings_store.h"

namespace orvenda {

class App;

namespace ui {
class frmSplash;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;
class Form10;
class Form11;
class Form12;
class Form13;
class Form14;
class Form15;
class Form16;
class Form17;
class Form18;
class Form20;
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

  // The windows that the end of the program treats as `atExit` says, in registry order.
  std::vector<Window*> WindowsAt(AtExit atExit) const { return registry_.At(atExit); }

  // The settings store, held by the main window's hidden lists.
  SettingsStore& Store() { return store_; }

  // The platform creates the start-up window, loads it and shows it.
  void Start();
  // Shows a message box titled as given and returns the button pressed.
  int MsgBox(const std::string& text, int style, const std::string& title);

 private:
  desktop::Desktop* desktop_;
  SettingsStore store_{*this};
  WindowRegistry registry_;

 public:
  // The registry: every window of the program, one line each, in the order in which the program
  // creates them and the end of the program closes them (see AtExit). A new window is one line
  // here, its class declared above and its header included by app/windows.cpp.
  WindowSlot<ui::frmSplash> frmSplash{*this, registry_, AtExit::Splash};
  WindowSlot<ui::Form1> Form1{*this, registry_, AtExit::Main};
  WindowSlot<ui::Form2> Form2{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form3> Form3{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form4> Form4{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form5> Form5{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form6> Form6{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form7> Form7{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form8> Form8{*this, registry_, AtExit::Keep};
  WindowSlot<ui::Form9> Form9{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form10> Form10{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form11> Form11{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form12> Form12{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form13> Form13{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form14> Form14{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form15> Form15{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form16> Form16{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form17> Form17{*this, registry_, AtExit::Close};
  WindowSlot<ui::Form18> Form18{*this, registry_, AtExit::Keep};
  WindowSlot<ui::Form20> Form20{*this, registry_, AtExit::Keep};
};

}  // namespace orvenda
