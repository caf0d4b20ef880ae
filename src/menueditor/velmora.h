// Velmora, the menu-name editor: its one window, captioned "Velmora", closes without saving
// when asked to.
#pragma once

#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::velmora {

class App;

class MenuNameEditor : public forms::Form {
 public:
  explicit MenuNameEditor(App& app);

 protected:
  void Design() override;
};

class App : public forms::Program {
 public:
  explicit App(desktop::Desktop& desktop);
  velmora::MenuNameEditor& MenuNameEditor() { return menuNameEditor_; }
  void Start();

 private:
  velmora::MenuNameEditor menuNameEditor_;
};

}  // namespace orvenda::velmora
