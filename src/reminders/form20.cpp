#include "reminders/form20.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// A fixed tool window's frame around its client area of 4470 x 2055 twips.
constexpr Twips kFrameWidth = 6 * kTwipsPerPixel, kFrameHeight = 22 * kTwipsPerPixel;
}  // namespace

Form20::Form20(App& app) : Window(app, "Form20") {}

void Form20::Design() {
  DesignWindow({.caption = "Orvenda",
                .left = 5370,
                .top = 4965,
                .width = 4470 + kFrameWidth,
                .height = 2055 + kFrameHeight,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::Manual});
}

}  // namespace orvenda::ui
