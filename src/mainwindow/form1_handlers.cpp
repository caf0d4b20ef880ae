// The main window's frame: the title strip and dragging, the close and minimise labels, the
// right-click menu at the pointer, and the menus hidden when the pointer reaches the chrome.
// The tick is in form1_tick.cpp, the hovers of the grid in form1_hovers.cpp.
#include "all_windows_for_handlers.h"
