#include "menus/form9.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// A fixed tool window's frame around its client area of 6735 x 4815 twips.
constexpr Twips kFrameWidth = 6 * kTwipsPerPixel, kFrameHeight = 22 * kTwipsPerPixel;
}  // namespace

Form9::Form9(App& app) : Window(app, "Form9") {}

void Form9::Design() {
  DesignWindow({.caption = "关于Orvenda",
                .width = 6735 + kFrameWidth,
                .height = 4815 + kFrameHeight,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = true,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

}  // namespace orvenda::ui
