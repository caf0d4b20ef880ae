/*
 * Runs Tindrel on the Qt desktop; at the session's end its help window gets a close request.
 */
#include "help/tindrel.h"
#include "qtview/application.h"

using namespace orvenda;

int main(int argc, char** argv) {
  qtview::Application qt(argc, argv, "Tindrel");
  tindrel::App app(qt.desktop());
  qt.OnSessionEnd([&] { app.HelpWindow().RequestClose(forms::vbAppWindows); });
  app.Start();
  return qt.Exec(app);
}
