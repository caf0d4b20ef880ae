// The about box.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class AboutBox : public Window {
 public:
  explicit AboutBox(App& app);

 protected:
  void Design() override;
};

}  // namespace orvenda::ui
