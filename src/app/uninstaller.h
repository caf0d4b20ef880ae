// Starting the uninstaller, Uninstall.exe of the program folder, which is not part of this
// program: the project ships none.
#pragma once

namespace orvenda {

class App;

// Writes the store as the end of the program does and closes the companion programs, then
// starts Uninstall.exe from the program folder by its absolute path, without arguments and
// without a shell, as the program's last act: the program ends at once, writing nothing more.
// When Uninstall.exe is missing or cannot be started, a message says so, nothing else has
// changed in the running program, and this returns: the program goes on.
void StartUninstaller(App& app);

}  // namespace orvenda
