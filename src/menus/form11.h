// The main menu: the right-click menu of the main window, twelve items over a skin picture. It
// also carries the one-second timers of the re-login item and of the grid's refresh.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class Form11 : public Window {
 public:
  explicit Form11(App& app);

  forms::Image Image1{*this, "Image1"};
  forms::Label Label1{*this, "Label1"};    // window background  >>
  forms::Label Label4{*this, "Label4"};    // menu options
  forms::Label Label2{*this, "Label2"};    // countdown
  forms::Label Label3{*this, "Label3"};    // time reminder
  forms::Label Label5{*this, "Label5"};    // course properties
  forms::Label Label12{*this, "Label12"};  // mini mode
  forms::Label Label6{*this, "Label6"};    // password  >>
  forms::Label Label7{*this, "Label7"};    // re-login
  forms::Label Label8{*this, "Label8"};    // about
  forms::Label Label9{*this, "Label9"};    // help
  forms::Label Label10{*this, "Label10"};  // uninstall
  forms::Label Label11{*this, "Label11"};  // exit
  forms::Line Line1{*this, "Line1"};
  forms::Timer Timer1{*this, "Timer1"};  // the re-login item's state
  forms::Timer Timer2{*this, "Timer2"};  // MiniRefreshTimer
  forms::Timer Timer3{*this, "Timer3"};  // NormalRefreshTimer

  // The twelve items in label order, Label1 to Label12.
  const std::array<forms::Label*, 12>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  std::array<forms::Label*, 12> items_;
};

}  // namespace orvenda::ui
