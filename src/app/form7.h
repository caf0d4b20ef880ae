// The hidden host window: never shown. It holds the sound player, the day-to-week table, the
// picture-menu names and two one-second timers (the current week and countdown tooltips; today's
// highlight).
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class Form7 : public Window {
 public:
  explicit Form7(App& app);

  forms::SoundPlayer MMControl1{*this, "MMControl1"};
  forms::ComboBox Combo1{*this, "Combo1"};  // WeekOfDayTable
  forms::ComboBox Combo2{*this, "Combo2"};  // MenuNameList
  forms::Timer Timer1{*this, "Timer1"};
  forms::Timer Timer2{*this, "Timer2"};

 protected:
  void Design() override;

 private:
  void Timer1_Timer();
  void Timer2_Timer();
};

}  // namespace orvenda::ui
