#include "app/app.h"
#include "mainwindow/main_window.h"
#include "qtview/application.h"

using namespace orvenda;

int main(int argc, char** argv) {
  qtview::Application qt(argc, argv, orvenda::kProgramName);
  orvenda::App app(qt.desktop());
  // The session is ending: the main window closes as it does at a system shutdown.
  qt.OnSessionEnd([&] { app.MainWindow().CloseForTheSessionsEnd(); });
  // The X server has gone: what that closing writes, without the windows.
  qt.OnLostDisplay([&] { app.MainWindow().SaveForTheLostDisplay(); });
  app.Start();
  return qt.Exec(app);
}
