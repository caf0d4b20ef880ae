#include "password/form4.h"

#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// A fixed tool window's frame around its client area of 4680 x 3195 twips.
constexpr Twips kFrameWidth = 6 * kTwipsPerPixel, kFrameHeight = 22 * kTwipsPerPixel;
}  // namespace

Form4::Form4(App& app) : Window(app, "Form4") {}

void Form4::Design() {
  DesignWindow({.caption = "Orvenda--加密设置",
                .width = 4680 + kFrameWidth,
                .height = 3195 + kFrameHeight,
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
