// Entering and leaving mini mode, and the end of the program from it.
#pragma once

#include <string>

#include "desktop/calendar.h"

namespace orvenda {

class App;

// Shows the mini window modeless and hides the main window. The first showing creates the mini
// window and runs its load; a later one makes the hidden window visible again. The main menu's
// mini-mode item switches its grid refresh to the mini-mode variant before it calls this.
void EnterMiniMode(App& app);

// Leaves mini mode: the main menu's normal grid refresh runs again, the mini window closes, then
// the mini settings window when it is open, and the main window comes back in its normal state.
void LeaveMiniMode(App& app);

// Ends the program from the mini window: the windows that close at exit, the mini settings
// window, the mini window, and the main window last.
[[noreturn]] void ExitFromMiniMode(App& app);

// The mini window's date-and-time line: "2024年3月5日 星期二 14:03:05".
std::string MiniClockText(const desktop::DateTime& now);

}  // namespace orvenda
