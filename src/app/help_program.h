// Starting the help program.
#pragma once

namespace orvenda {

class App;

// Starts Tindrel.exe from the program folder by its absolute path, with no arguments, no shell
// and no wait; every call starts another copy. A start that fails is told in a message box, and
// the program goes on.
void StartHelpProgram(App& app);

}  // namespace orvenda
