// The course-reminder window: today's five classes (written every second by the main window's
// tick), the date and time, and an OK that hands over to the main window.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class Form3 : public Window {
 public:
  explicit Form3(App& app);

  forms::Image Image1{*this, "Image1"};  // SkinImage
  forms::Shape Shape1{*this, "Shape1"};
  forms::Label Label8{*this, "Label8"};  // heading
  forms::Label Label6{*this, "Label6"};  // ReminderDateLine
  forms::Label Label7{*this, "Label7"};  // ReminderDayLine
  forms::Label Label9{*this, "Label9"};
  forms::Label Label10{*this, "Label10"};
  forms::Label Label11{*this, "Label11"};
  forms::Label Label12{*this, "Label12"};
  forms::Label Label13{*this, "Label13"};
  forms::Label Label1{*this, "Label1"};  // ReminderClassLine of periods 1--2 to 9--10
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::Timer Timer1{*this, "Timer1"};

  // Today's subject of period p (0 for 1--2 to 4 for 9--10): Label1 to Label5.
  forms::Label& ReminderClassLine(int p) { return *classLines_[p]; }
  forms::Label& ReminderDayLine() { return Label7; }
  forms::Label& ReminderDateLine() { return Label6; }

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void Timer1_Timer();
  void Command1_Click();
  std::array<forms::Label*, 5> classLines_;
  bool unloadingItself_ = false;
};

}  // namespace orvenda::ui
