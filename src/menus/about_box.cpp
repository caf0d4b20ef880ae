#include "menus/about_box.h"

namespace orvenda::ui {

using namespace forms;

AboutBox::AboutBox(App& app) : Window(app, "Form9") {}

void AboutBox::Design() {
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
