// The countdown and time-reminder settings window.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class ReminderSettings : public Window {
 public:
  explicit ReminderSettings(App& app);

 protected:
  void Design() override;
  void Form_Unload(int& cancel) override;
};

}  // namespace orvenda::ui
