// The alarm window of the countdowns and time reminders.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class Form20 : public Window {
 public:
  explicit Form20(App& app);

 protected:
  void Design() override;
};

}  // namespace orvenda::ui
