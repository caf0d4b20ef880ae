/*
 * Constructs the help window under the name "Form1" and designs it as a centred window with a
 * fixed single border and no maximise button; the help program's Start then shows it through a
 * "Form1.Show" dispatch.
 */
#include "help/tindrel.h"

namespace orvenda::tindrel {

using namespace forms;

HelpWindow::HelpWindow(App& app) : Form(app, "Form1") {}

void HelpWindow::Design() {
  DesignWindow({.caption = "Orvenda--帮助",
                .width = 6000,
                .height = 4500,
                .borderStyle = BorderStyle::FixedSingle,
                .maxButton = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

App::App(desktop::Desktop& desktop) : Program("Tindrel", desktop), helpWindow_(*this) {
  SetFolderText(desktop.ProgramFolderText());
}

void App::Start() {
  Dispatch("Form1.Show", [&] { helpWindow_.Show(); });
}

}  // namespace orvenda::tindrel
