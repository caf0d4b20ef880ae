// The alarm window of the countdowns and time reminders.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class AlarmWindow : public Window {
 public:
  explicit AlarmWindow(App& app);

 protected:
  void Design() override;
};

}  // namespace orvenda::ui
