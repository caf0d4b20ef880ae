#include "password/password_change.h"

#include "mainwindow/main_window.h"

namespace orvenda::ui {

using namespace forms;

PasswordChange::PasswordChange(App& app) : Window(app, "Form6") {}

void PasswordChange::Design() {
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
void PasswordChange::Form_Unload(int&) { app().MainWindow().Enabled(true); }

}  // namespace orvenda::ui
