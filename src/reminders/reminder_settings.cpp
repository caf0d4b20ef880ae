#include "reminders/reminder_settings.h"

#include "mainwindow/main_window.h"

namespace orvenda::ui {

using namespace forms;

ReminderSettings::ReminderSettings(App& app) : Window(app, "Form2") {}

void ReminderSettings::Design() {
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
void ReminderSettings::Form_Unload(int&) { app().MainWindow().Enabled(true); }

}  // namespace orvenda::ui
