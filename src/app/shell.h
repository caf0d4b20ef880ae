// Routines that the whole main program shares.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"

namespace orvenda {

class App;

// Plays a WAV file of the program folder ("\\Start.wav") through the host window's player.
void PlaySound(App& app, const std::string& file);
// Starts moving a borderless window with the mouse, as dragging a title bar does.
void DragWindow(forms::Form& window);
// Closes the program's windows in the registry's exit order, the main window last, and ends.
[[noreturn]] void ExitProgram(App& app);
// Sets the flags that the end of the program stores: the week-overflow rule and the six alarms
// armed again ("1"), the program no longer running and mini mode inactive ("0"). Returns every
// flag it set with its value before, for a caller that goes on after all.
std::vector<std::pair<int, std::string>> SetExitFlags(App& app);
// Which failed writes of a store file the person is told of: every one (the exit, which names
// every file it could not write), or only the first of that file in the run (a save during the
// run; later failures stay quiet until the exit).
enum class TellUnsaved { Always, FirstInRun };
// Writes the eight store files whole, in store order. A file that cannot be written keeps its
// old content and the others are still written; once every file has been tried (so that a kill
// while a message is open loses nothing that could be written), one critical message box names
// the files that failed, in store order, as `tell` says, unless the program has ended meanwhile.
// Returns why those files could not be written, "; " between them; empty when all were written.
std::string WriteStore(App& app, TellUnsaved tell = TellUnsaved::Always);
// Writes the store as WriteStore does once the action that is running has ended, after a change
// the person confirmed; any number of calls within one action write it once. A file that cannot be
// written is reported on standard error, and told at its first failure in the run
// (TellUnsaved::FirstInRun); the change stays in the program, and every later save and the exit
// try the file again. Nothing is written while the program starts or ends (the exit writes the
// store anyway).
void SaveStoreSoon(App& app);
// Asks the companion programs of this program folder, Velmora and then Tindrel, to close, found
// by their windows' captions. Programs that do not answer are waited for kCompanionWait in all;
// they are sent the request all the same, and act on it when they go on (a stopped companion once
// it is resumed).
void CloseCompanions(App& app);
inline constexpr std::chrono::milliseconds kCompanionWait{300};
// Writes a hint into the main window's status line.
void StatusHint(App& app, const std::string& hint);
// Makes the pointer on a control write the hint into the main window's status line.
void HintOnMouseMove(forms::Control& control, App& app, const char* hint);

}  // namespace orvenda
