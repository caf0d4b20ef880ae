// The mini window: a small elliptic window in a corner of the screen with today's classes, in
// place of the main window.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class Form8 : public Window {
 public:
  explicit Form8(App& app);

  forms::Image Image1{*this, "Image1"};  // background picture
  forms::Label Label6{*this, "Label6"};  // status line of the class layout
  forms::Label Label1{*this, "Label1"};  // periods 1--2 to 9--10 with their subjects
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label7{*this, "Label7"};    // date and time of the class layout
  forms::Label Label8{*this, "Label8"};    // status line of the no-class layout
  forms::Label Label9{*this, "Label9"};    // date and time of the no-class layout
  forms::Label Label10{*this, "Label10"};  // welcome text
  forms::Image Image2{*this, "Image2"};    // settings button
  forms::Image Image3{*this, "Image3"};    // exit button
  forms::Timer Timer1{*this, "Timer1"};
  forms::Timer Timer2{*this, "Timer2"};
  forms::Timer Timer3{*this, "Timer3"};

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace orvenda::ui
