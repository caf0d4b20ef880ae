// The mini settings window.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class Form18 : public Window {
 public:
  explicit Form18(App& app);

 protected:
  void Design() override;
};

}  // namespace orvenda::ui
