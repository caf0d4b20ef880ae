// The mini settings window.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class MiniSettings : public Window {
 public:
  explicit MiniSettings(App& app);

 protected:
  void Design() override;
};

}  // namespace orvenda::ui
