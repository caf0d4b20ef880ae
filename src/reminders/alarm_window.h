// The alarm window of the countdowns and time reminders: above every other window while open,
// with a date line, the alarm's message and the one visible acknowledgement button of the alarm
// that raised it; it beeps while the beep is switched on.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class AlarmWindow : public Window {
 public:
  explicit AlarmWindow(App& app);

  forms::Label AlarmDateLine{*this, "Label2"};
  forms::Image ClockIcon{*this, "Image1"};
  forms::Label AlarmMessage{*this, "Label1"};
  // The acknowledgement buttons of countdowns 1 to 3 and time reminders 1 to 3.
  std::array<forms::CommandButton, 6> AckButtons{{{*this, "Command1"},
                                                  {*this, "Command2"},
                                                  {*this, "Command3"},
                                                  {*this, "Command4"},
                                                  {*this, "Command5"},
                                                  {*this, "Command6"}}};
  forms::Timer ClockBeepTimer{*this, "Timer1"};
  forms::Timer SecondBeepTimer{*this, "Timer2"};

  // Alarm k's button: 0 to 2 countdowns 1 to 3, 3 to 5 time reminders 1 to 3.
  forms::CommandButton& AckButton(int k) { return AckButtons[k]; }

  // True while an opening in mini mode has cleared the mini window's always-on-top, until the
  // acknowledgement (or the exit) gives it back.
  bool MiniOnTopSuspended() const { return miniOnTopSuspended_; }
  // At exit with the alarm still open: the mini window's always-on-top as it was before the
  // alarm, so that the store is saved with it.
  void GiveBackMiniOnTop();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void ClockBeepTick();
  void SecondBeepTick();
  void Acknowledge(int k);
  void SuspendMiniWindow();
  void RestoreMiniWindow();
  std::string DateLine() const;
  void BeepIfOn();
  bool miniOnTopSuspended_ = false;
};

}  // namespace orvenda::ui
