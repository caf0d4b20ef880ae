/*
 * Form18 is an untitled, sizable window with a control box, a minimise button and a taskbar entry
 * but no maximise button, 7815 by 4110.
 */
#include "minimode/form18.h"

namespace orvenda::ui {

using namespace forms;

Form18::Form18(App& app) : Window(app, "Form18") {}

void Form18::Design() {
  DesignWindow({.caption = "",
                .width = 7815,
                .height = 4110,
                .borderStyle = BorderStyle::Sizable,
                .controlBox = true,
                .minButton = true,
                .maxButton = false,
                .showInTaskbar = true});
}

}  // namespace orvenda::ui
