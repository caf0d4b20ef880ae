// Velmora, the menu-name editor: its one window, captioned "Velmora", closes without saving
// when asked to.
#pragma once

#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::velmora {

class App;

class Form1 : public forms::Form {
 public:
  explicit Form1(App& app);

 protected:
  void Design() override;
};

class App : public forms::Program {
 public:
  explicit App(desktop::Desktop& desktop);
  velmora::Form1& Form1() { return form1_; }
  void Start();

 private:
  velmora::Form1 form1_;
};

}  // namespace orvenda::velmora
