// The mini window: a small elliptic window in a corner of the screen with today's classes, in
// place of the main window.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class MiniWindow : public Window {
 public:
  explicit MiniWindow(App& app);

  forms::Image BackgroundImage{*this, "Image1"};  // background picture
  forms::Label ClassStatusLine{*this, "Label6"};  // status line of the class layout
  // Periods 1--2 to 9--10 with their subjects.
  std::array<forms::Label, 5> PeriodLines{{{*this, "Label1"},
                                           {*this, "Label2"},
                                           {*this, "Label3"},
                                           {*this, "Label4"},
                                           {*this, "Label5"}}};
  forms::Label ClassClockLine{*this, "Label7"};     // date and time of the class layout
  forms::Label NoClassStatusLine{*this, "Label8"};  // status line of the no-class layout
  forms::Label NoClassClockLine{*this, "Label9"};   // date and time of the no-class layout
  forms::Label WelcomeLabel{*this, "Label10"};      // welcome text
  forms::Image SettingsButton{*this, "Image2"};     // settings button
  forms::Image ExitButton{*this, "Image3"};         // exit button
  forms::Timer TodayClassesTimer{*this, "Timer1"};
  forms::Timer OnTopTimer{*this, "Timer2"};
  forms::Timer CornerClockTimer{*this, "Timer3"};

  // The period line of period p, 0 ("1--2") to 4 ("9--10").
  forms::Label& PeriodLine(int p) { return PeriodLines[p]; }

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void BindHandlers();
  // The timers.
  void TodayClassesTimer_Timer();
  void OnTopTimer_Timer();
  void CornerClockTimer_Timer();
  // The mouse.
  void Background_MouseMove();
  void SettingsButton_Click();
  void ExitButton_Click();
  // Both buttons at the given size, in twips; nullptr leaves a button as it is.
  static void ButtonSize(forms::Image* button, forms::Twips size);
};

}  // namespace orvenda::ui
