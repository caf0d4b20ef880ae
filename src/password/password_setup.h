// The password set-up window.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class PasswordSetup : public Window {
 public:
  explicit PasswordSetup(App& app);

 protected:
  void Design() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  bool unloadingItself_ = false;
};

}  // namespace orvenda::ui
