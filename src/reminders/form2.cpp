/*
 * Designs a fixed tool window with no control box, minimise or maximise button or taskbar entry,
 * centred on screen. Whenever it unloads, it enables the main window (Form1) again.
 */
#include "reminders/form2.h"

#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

Form2::Form2(App& app) : Window(app, "Form2") {}

void Form2::Design() {
  DesignWindow({.caption = "Orvenda--设置",
                .clientWidth = 7575,
                .clientHeight = 3915,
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
