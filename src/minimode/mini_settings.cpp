#include "minimode/mini_settings.h"

namespace orvenda::ui {

using namespace forms;

MiniSettings::MiniSettings(App& app) : Window(app, "Form18") {}

void MiniSettings::Design() {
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
