// The companion programs' windows for the README: Velmora with a picture chosen for renaming,
// and Tindrel with a topic open. Each runs beside a window captioned as the main window.
#pragma once

#include "screenshot.h"

namespace orvenda::screenshot {

Scene VelmoraScene(headless::VirtualDesktop& world, headless::Session& desk);
Scene TindrelScene(headless::VirtualDesktop& world, headless::Session& desk);

}  // namespace orvenda::screenshot
