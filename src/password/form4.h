// The password set-up window.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class Form4 : public Window {
 public:
  explicit Form4(App& app);

 protected:
  void Design() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  bool unloadingItself_ = false;
};

}  // namespace orvenda::ui
