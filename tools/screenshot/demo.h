// Two small windows that show what the view draws: a borderless window on a background picture
// with labels, a text box, a drop-down list, a check box and a command button, and a dialog with
// a frame of option buttons, a list box, a scroll bar, shapes and a line.
#pragma once

#include "screenshot.h"

namespace orvenda::screenshot {

Scene DemoScene(headless::VirtualDesktop& world, headless::Session& desk);

}  // namespace orvenda::screenshot
