/*
 * A fixed tool-style dialog, centred on the screen, with no control box or taskbar entry. It
 * re-enables Form1 each time it unloads, and it places no controls of its own.
 */
#include "password/form6.h"

#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

Form6::Form6(App& app) : Window(app, "Form6") {}

void Form6::Design() {
  DesignWindow({.caption = "Orvenda--修改密码",
                .clientWidth = 4695,
                .clientHeight = 3000,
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
