// Tindrel, the help program: a program of one window, started beside the main program.
#pragma once

#include "desktop/services.h"
#include "forms/program.h"
#include "help/help_window.h"

namespace orvenda::tindrel {

class App : public forms::Program {
 public:
  explicit App(desktop::Desktop& desktop);
  desktop::Desktop& desk() const { return *desktop_; }
  tindrel::HelpWindow& HelpWindow() { return helpWindow_; }
  // Creates and shows the window; without the main program the program ends instead.
  void Start();

 private:
  desktop::Desktop* desktop_;
  tindrel::HelpWindow helpWindow_;
};

}  // namespace orvenda::tindrel
