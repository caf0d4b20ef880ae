// Starts the help program Tindrel.
#pragma once

namespace orvenda {

class App;

// Starts Tindrel.exe of the program folder by its absolute path, with no arguments, no shell and
// no wait; a start that fails shows a message and the program keeps running.
void StartHelpProgram(App& app);

}  // namespace orvenda
