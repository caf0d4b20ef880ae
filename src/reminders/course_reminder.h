// The course-reminder window: today's five classes (written every second by the main window's
// tick), the date and time, and an OK that hands over to the main window.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class CourseReminder : public Window {
 public:
  explicit CourseReminder(App& app);

  forms::Image SkinImage{*this, "Image1"};  // SkinImage
  forms::Shape BorderRectangle{*this, "Shape1"};
  forms::Label HeadingLabel{*this, "Label8"};           // heading
  forms::Label ReminderDateLineLabel{*this, "Label6"};  // ReminderDateLine
  forms::Label ReminderDayLineLabel{*this, "Label7"};   // ReminderDayLine
  std::array<forms::Label, 5> PeriodCaptions{{{*this, "Label9"},
                                              {*this, "Label10"},
                                              {*this, "Label11"},
                                              {*this, "Label12"},
                                              {*this, "Label13"}}};
  // ReminderClassLine of periods 1--2 to 9--10.
  std::array<forms::Label, 5> ReminderClassLines{{{*this, "Label1"},
                                                  {*this, "Label2"},
                                                  {*this, "Label3"},
                                                  {*this, "Label4"},
                                                  {*this, "Label5"}}};
  forms::CommandButton OkButton{*this, "Command1"};
  forms::Timer DateLineTimer{*this, "Timer1"};

  // Today's subject of period p (0 for 1--2 to 4 for 9--10): Label1 to Label5.
  forms::Label& ReminderClassLine(int p) { return ReminderClassLines[p]; }
  // The name of period p: Label9 to Label13.
  forms::Label& PeriodCaption(int p) { return PeriodCaptions[p]; }
  forms::Label& ReminderDayLine() { return ReminderDayLineLabel; }
  forms::Label& ReminderDateLine() { return ReminderDateLineLabel; }

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void DateLineTick();
  void OkPressed();
  bool unloadingItself_ = false;
};

}  // namespace orvenda::ui
