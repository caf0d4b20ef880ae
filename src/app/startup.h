// Start-up: the splash's two ticks, the choice of the first window, the countdown lines and the
// current week of term.
#pragma once

#include <functional>
#include <string>

namespace orvenda {

class App;

namespace desktop {
class FileWriteError;
}

// The start-up failure when the store cannot be written where it lies (a read-only disk, a file
// that may not be changed, a path too long for the system): the first line of the failure
// message, then the program folder, the file and why, then what the person can do.
std::string FolderNotWritableMessage(const std::string& folderText,
                                     const desktop::FileWriteError& error);

// The splash's first tick: skin pictures of the course-reminder and menu windows, and the
// captions of the picture menus from the menu names.
void MenuTextsAndSkins(App& app);

// The splash's second tick: the administrator login when a password is set, else the
// course-reminder test; then the splash closes.
void StartupRouting(App& app);

// The course-reminder window when the course reminder is on (the main window hidden), else
// ArmMainWindow (with beforeShowing). The administrator login's OK and Cancel run it; atStartup
// also stops the main window's due checks in the course-reminder branch, as the routing at start
// does.
void CourseReminderTest(App& app, bool atStartup = false,
                        const std::function<void()>& beforeShowing = {});

// Enables the main window, shows the countdown lines that are on and hides the others, starts
// the due checks that are on and stops the others, then shows the mini window or the main
// window. beforeShowing runs just before that last step (the login's OK syncs the password
// items there).
void ArmMainWindow(App& app, const std::function<void()>& beforeShowing = {});

// Fills and shows the three labels of countdown c (1 to 3).
void CountdownLine(App& app, int c);

// The current week from the term anchor: every second by the host window, once at the main
// window's load (the load variant: no before-the-anchor step).
void ComputeCurrentWeek(App& app);
void ComputeCurrentWeekAtLoad(App& app);

// Marks the alarms to ring again: the six armed flags become "1".
void RearmAlarms(App& app);

}  // namespace orvenda
