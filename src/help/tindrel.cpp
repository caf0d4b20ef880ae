#include "help/tindrel.h"

namespace orvenda::tindrel {

using namespace forms;

Form1::Form1(App& app) : Form(app, "Form1") {}

void Form1::Design() {
  DesignWindow({.caption = "Orvenda--帮助",
                .width = 6000,
                .height = 4500,
                .borderStyle = BorderStyle::FixedSingle,
                .maxButton = false,
                .startUpPosition = StartUpPosition::CenterScreen});
}

App::App(desktop::Desktop& desktop) : Program("Tindrel", desktop), form1_(*this) {
  SetFolderText(desktop.ProgramFolderText());
}

void App::Start() {
  Dispatch("Form1.Show", [&] { form1_.Show(); });
}

}  // namespace orvenda::tindrel
