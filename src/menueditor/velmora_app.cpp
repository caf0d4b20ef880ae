/*
 * Builds the editor program and keeps the desktop for desk(), so the desktop must outlive it.
 * Start shows the program's one window.
 */
#include "menueditor/velmora_app.h"

namespace orvenda::velmora {

App::App(desktop::Desktop& desktop)
    : Program("Velmora", desktop), desktop_(&desktop), menuNameEditor_(*this) {
  SetFolderText(desktop.ProgramFolderText());
}

void App::Start() {
  Dispatch("Form1.Show", [&] { menuNameEditor_.Show(); });
}

}  // namespace orvenda::velmora
