// Tindrel, the help program: its one window, captioned "Orvenda--帮助", closes
// when asked to.
#pragma once

#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::tindrel {

class App;

class HelpWindow : public forms::Form {
 public:
  explicit HelpWindow(App& app);

 protected:
  void Design() override;
};

class App : public forms::Program {
 public:
  explicit App(desktop::Desktop& desktop);
  tindrel::HelpWindow& HelpWindow() { return helpWindow_; }
  void Start();

 private:
  tindrel::HelpWindow helpWindow_;
};

}  // namespace orvenda::tindrel
