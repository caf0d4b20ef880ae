#include "reminders/alarm_window.h"

namespace orvenda::ui {

using namespace forms;

AlarmWindow::AlarmWindow(App& app) : Window(app, "Form20") {}

void AlarmWindow::Design() {
  DesignWindow({.caption = "Orvenda",
                .left = 5370,
                .top = 4965,
                .clientWidth = 4470,
                .clientHeight = 2055,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::Manual});
}

}  // namespace orvenda::ui
