/*
 * Runs Velmora on the Qt desktop; at the session's end its menu name editor gets a close request.
 */
#include "menueditor/velmora.h"
#include "qtview/application.h"

using namespace orvenda;

int main(int argc, char** argv) {
  qtview::Application qt(argc, argv, "Velmora");
  velmora::App app(qt.desktop());
  qt.OnSessionEnd([&] { app.MenuNameEditor().RequestClose(forms::vbAppWindows); });
  app.Start();
  return qt.Exec(app);
}
