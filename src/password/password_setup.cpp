#include "password/password_setup.h"

#include "mainwindow/main_window.h"

namespace orvenda::ui {

using namespace forms;

PasswordSetup::PasswordSetup(App& app) : Window(app, "Form4") {}

void PasswordSetup::Design() {
  DesignWindow({.caption = "Orvenda--加密设置",
                .clientWidth = 4680,
                .clientHeight = 3195,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

// Closed by the program or the system, the dialog unloads itself and gives the main window
// back. It has no control box: a close by the user's keyboard is refused, so that the main
// window is never left disabled behind a closed dialog.
void PasswordSetup::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == vbFormControlMenu) {
    cancel = 1;
    return;
  }
  if (unloadingItself_) return;
  unloadingItself_ = true;
  Unload();
  unloadingItself_ = false;
  app().MainWindow().Enabled(true);
}

}  // namespace orvenda::ui
