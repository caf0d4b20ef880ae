/*
 * Sets up the menu-name editor's window and the program around it. The program takes its folder
 * text from the desktop and shows the window through a dispatched Form1.Show.
 */
#include "menueditor/velmora.h"

namespace orvenda::velmora {

using namespace forms;

MenuNameEditor::MenuNameEditor(App& app) : Form(app, "Form1") {}

void MenuNameEditor::Design() {
  DesignWindow({.caption = "Velmora",
                .width = 6000,
                .height = 4500,
                .borderStyle = BorderStyle::FixedSingle,
                .maxButton = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

App::App(desktop::Desktop& desktop) : Program("Velmora", desktop), menuNameEditor_(*this) {
  SetFolderText(desktop.ProgramFolderText());
}

void App::Start() {
  Dispatch("Form1.Show", [&] { menuNameEditor_.Show(); });
}

}  // namespace orvenda::velmora
