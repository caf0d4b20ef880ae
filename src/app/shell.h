// Routines that the whole main program shares.
#pragma once

#include <string>

#include "forms/form.h"

namespace orvenda {

class App;

// Plays a WAV file of the program folder ("\\Start.wav") through the host window's player.
void PlaySound(App& app, const std::string& file);
// Starts moving a borderless window with the mouse, as dragging a title bar does.
void DragWindow(forms::Form& window);
// Closes the program's windows in the registry's exit order, the main window last, and ends.
[[noreturn]] void ExitProgram(App& app);
// Writes a hint into the main window's status line.
void StatusHint(App& app, const std::string& hint);
// Makes the pointer on a control write the hint into the main window's status line.
void HintOnMouseMove(forms::Control& control, App& app, const char* hint);

}  // namespace orvenda
