// The about box.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class Form9 : public Window {
 public:
  explicit Form9(App& app);

 protected:
  void Design() override;
};

}  // namespace orvenda::ui
