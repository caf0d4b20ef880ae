#include "reminders/form2.h"

#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// A fixed tool window's frame around its client area of 7575 x 3915 twips.
constexpr Twips kFrameWidth = 6 * kTwipsPerPixel, kFrameHeight = 22 * kTwipsPerPixel;
}  // namespace

Form2::Form2(App& app) : Window(app, "Form2") {}

void Form2::Design() {
  DesignWindow({.caption = "Orvenda--设置",
                .width = 7575 + kFrameWidth,
                .height = 3915 + kFrameHeight,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

// However the window closes, the main window is enabled again.
void Form2::Form_Unload(int&) { app().Form1().Enabled(true); }

}  // namespace orvenda::ui
