/*
 * Designs the about box's window only: a centered fixed tool window with no minimize or maximize
 * button and no taskbar entry, and no controls are placed.
 */
#include "menus/form9.h"

namespace orvenda::ui {

using namespace forms;

Form9::Form9(App& app) : Window(app, "Form9") {}

void Form9::Design() {
  DesignWindow({.caption = "关于Orvenda",
                .clientWidth = 6735,
                .clientHeight = 4815,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = true,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

}  // namespace orvenda::ui
