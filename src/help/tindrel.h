// Tindrel, the help program: its one window, captioned "Orvenda--帮助", closes
// when asked to.
#pragma once

#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::tindrel {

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
  tindrel::Form1& Form1() { return form1_; }
  void Start();

 private:
  tindrel::Form1 form1_;
};

}  // namespace orvenda::tindrel
