// What a program's main() needs to run on the real desktop:
//
//   qtview::Application qt(argc, argv, "Orvenda");
//   orvenda::App app(qt.desktop());
//   qt.OnSessionEnd([&] { app.MainWindow().CloseForTheSessionsEnd(); });
//   qt.OnLostDisplay([&] { app.MainWindow().SaveForTheLostDisplay(); });
//   app.Start();
//   return qt.Exec(app);
//
// The application owns the QApplication, the desktop's fonts and look, the QtDesktop with its
// services, and the windows on screen.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

#include "desktop/services.h"
#include "forms/program.h"

class QAbstractNativeEventFilter;
class QApplication;
class QString;
class QSocketNotifier;

namespace orvenda::qtview {

class QtDesktop;
class SessionClient;

class Application {
 public:
  // programName: "Orvenda", "Velmora" or "Tindrel". The program folder is the folder of the
  // running executable.
  Application(int& argc, char** argv, std::string programName);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  desktop::Desktop& desktop();
  QtDesktop& qtDesktop();

  // Called when the session ends, from the event loop, never from the signal handler: SIGTERM,
  // SIGHUP or SIGINT, and on X11 the session manager's Die (a logout; the save the manager asks
  // for before it ends nothing, since the logout may still be cancelled). Without a handler every
  // loaded window is asked to close with the session's end as the reason. An end started so never
  // waits for a person: the boxes and dialogs open then are closed with their Cancel answer, every
  // box after it is answered at once (its text goes to standard error), the handler runs as soon as
  // no other handler is running, and the program ends after it whatever it did.
  void OnSessionEnd(std::function<void()> handler);

  // Called when the connection to the X server has broken (the server has gone) under the
  // running program: Qt tells of the broken connection, and the handler runs then, on the
  // program's thread, while everything of the program still lives. No window can be shown or
  // closed any more, so the handler does only what needs no display (writing files, telling other
  // programs); a message box it opens is written to standard error and answered at once. Then the
  // program leaves its session (CloseConnection) and, once Qt has written its message, the process
  // ends with exit status 1 without exit(): no destructor of a static object runs (see
  // EndWithTheDisplay). A process ended any other way runs nothing.
  void OnLostDisplay(std::function<void()> handler);

  // Runs the event loop until the program has ended (End, or its last window unloaded);
  // returns the exit code. A program that has ended already returns at once.
  int Exec(forms::Program& program);

 private:
  void SignalArrived();
  void SessionEnds();
  void EndSession();
  static void Message(QtMsgType type, const QMessageLogContext& context, const QString& message);
  static void DisplayLost();
  [[noreturn]] static void EndWithTheDisplay();

  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QAbstractNativeEventFilter> closeRequests_;
  std::unique_ptr<QtDesktop> desktop_;
  std::function<void()> sessionEnd_;
  std::function<void()> lostDisplay_;
  std::unique_ptr<SessionClient> session_;
  bool sessionEnding_ = false;
  std::unique_ptr<QSocketNotifier> signals_;
  int pipe_[2] = {-1, -1};
};

}  // namespace orvenda::qtview
