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

  ui::frmSplash& frmSplash() { return *frmsplash_; }
  ui::Form1& Form1() { return *form1_; }
  ui::Form2& Form2() { return *form2_; }
  ui::Form3& Form3() { return *form3_; }
  ui::Form4& Form4() { return *form4_; }
  ui::Form5& Form5() { return *form5_; }
  ui::Form6& Form6() { return *form6_; }
  ui::Form7& Form7() { return *form7_; }
  ui::Form8& Form8() { return *form8_; }
  ui::Form9& Form9() { return *form9_; }
  ui::Form10& Form10() { return *form10_; }
  ui::Form11& Form11() { return *form11_; }
  ui::Form12& Form12() { return *form12_; }
  ui::Form13& Form13() { return *form13_; }
  ui::Form14& Form14() { return *form14_; }
  ui::Form15& Form15() { return *form15_; }
  ui::Form16& Form16() { return *form16_; }
  ui::Form17& Form17() { return *form17_; }
  ui::Form18& Form18() { return *form18_; }
  ui::Form20& Form20() { return *form20_; }

  // The platform creates the start-up window, loads it and shows it.
  void Start();
  // Shows a message box titled as given and returns the button pressed.
  int MsgBox(const std::string& text, int style, const std::string& title);

 private:
  desktop::Desktop* desktop_;
  std::unique_ptr<ui::frmSplash> frmsplash_;
  std::unique_ptr<ui::Form1> form1_;
  std::unique_ptr<ui::Form2> form2_;
  std::unique_ptr<ui::Form3> form3_;
  std::unique_ptr<ui::Form4> form4_;
  std::unique_ptr<ui::Form5> form5_;
  std::unique_ptr<ui::Form6> form6_;
  std::unique_ptr<ui::Form7> form7_;
  std::unique_ptr<ui::Form8> form8_;
  std::unique_ptr<ui::Form9> form9_;
  std::unique_ptr<ui::Form10> form10_;
  std::unique_ptr<ui::Form11> form11_;
  std::unique_ptr<ui::Form12> form12_;
  std::unique_ptr<ui::Form13> form13_;
  std::unique_ptr<ui::Form14> form14_;
  std::unique_ptr<ui::Form15> form15_;
  std::unique_ptr<ui::Form16> form16_;
  std::unique_ptr<ui::Form17> form17_;
  std::unique_ptr<ui::Form18> form18_;
  std::unique_ptr<ui::Form20> form20_;
};

}  // namespace orvenda
