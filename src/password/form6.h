// The password dialog: changing or cancelling the password, and its recovery.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class Form6 : public Window {
 public:
  explicit Form6(App& app);

 protected:
  void Design() override;
  void Form_Unload(int& cancel) override;
};

}  // namespace orvenda::ui
