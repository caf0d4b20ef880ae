// Velmora, the menu-name editor: a program of one window, started beside the main program.
#pragma once

#include "desktop/services.h"
#include "forms/program.h"
#include "menueditor/menu_name_editor.h"

namespace orvenda::velmora {

class App : public forms::Program {
 public:
  explicit App(desktop::Desktop& desktop);
  desktop::Desktop& desk() const { return *desktop_; }
  velmora::MenuNameEditor& MenuNameEditor() { return menuNameEditor_; }
  // Loads and shows the window; without the main program the program ends instead.
  void Start();

 private:
  desktop::Desktop* desktop_;
  velmora::MenuNameEditor menuNameEditor_;
};

}  // namespace orvenda::velmora
