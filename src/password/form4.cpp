#include "password/form4.h"

#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

Form4::Form4(App& app) : Window(app, "Form4") {}

void Form4::Design() {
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
void Form4::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == vbFormControlMenu) {
    cancel = 1;
    return;
  }
  if (unloadingItself_) return;
  unloadingItself_ = true;
  Unload();
  unloadingItself_ = false;
  app().Form1().Enabled(true);
}

}  // namespace orvenda::ui
