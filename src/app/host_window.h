// The hidden host window: never shown. It holds the sound player, the day-to-week table, the
// picture-menu names and two one-second timers (the current week and countdown tooltips; today's
// highlight).
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class HostWindow : public Window {
 public:
  explicit HostWindow(App& app);

  forms::SoundPlayer SoundPlayer{*this, "MMControl1"};
  forms::ComboBox WeekOfDayTable{*this, "Combo1"};  // WeekOfDayTable
  forms::ComboBox MenuNameList{*this, "Combo2"};    // MenuNameList
  forms::Timer CurrentWeekTimer{*this, "Timer1"};
  forms::Timer TodayHighlightTimer{*this, "Timer2"};

 protected:
  void Design() override;

 private:
  void CurrentWeekTick();
  void TodayHighlightTick();
};

}  // namespace orvenda::ui
