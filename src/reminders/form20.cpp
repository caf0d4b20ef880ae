/*
 * Designs a fixed tool window with no control box or taskbar entry, placed manually at 5370, 4965
 * with a 4470 by 2055 client area; it binds no controls or handlers.
 */
#include "reminders/form20.h"

namespace orvenda::ui {

using namespace forms;

Form20::Form20(App& app) : Window(app, "Form20") {}

void Form20::Design() {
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
