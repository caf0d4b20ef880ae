// Starts the uninstaller and ends the program.
#pragma once

namespace orvenda {

class App;

// The store is written and the companion programs asked to close first; then Uninstall.exe of
// the program folder is started by its absolute path (no arguments, no shell, no wait) and the
// program ends. A missing uninstaller, or one that cannot be started, shows a message and the
// program keeps running.
void StartUninstaller(App& app);

}  // namespace orvenda
