/*
 * Keeps the desktop for desk(), sets the program folder text from it, and has Start show the one
 * help window.
 */
#include "help/tindrel_app.h"

namespace orvenda::tindrel {

App::App(desktop::Desktop& desktop)
    : Program("Tindrel", desktop), desktop_(&desktop), helpWindow_(*this) {
  SetFolderText(desktop.ProgramFolderText());
}

void App::Start() {
  Dispatch("Form1.Show", [&] { helpWindow_.Show(); });
}

}  // namespace orvenda::tindrel
