#include "password/form6.h"

#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// A fixed tool window's frame around its client area of 4695 x 3000 twips.
constexpr Twips kFrameWidth = 6 * kTwipsPerPixel, kFrameHeight = 22 * kTwipsPerPixel;
}  // namespace

Form6::Form6(App& app) : Window(app, "Form6") {}

void Form6::Design() {
  DesignWindow({.caption = "Orvenda--修改密码",
                .width = 4695 + kFrameWidth,
                .height = 3000 + kFrameHeight,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

// However the dialog closes, the main window is enabled again.
void Form6::Form_Unload(int&) { app().Form1().Enabled(true); }

}  // namespace orvenda::ui
