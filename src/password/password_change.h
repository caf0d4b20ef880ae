// The password dialog: changing or cancelling the password, and its recovery.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class PasswordChange : public Window {
 public:
  explicit PasswordChange(App& app);

 protected:
  void Design() override;
  void Form_Unload(int& cancel) override;
};

}  // namespace orvenda::ui
