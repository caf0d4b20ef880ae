// A program's place in the X session: the session manager of the desktop (XFCE, MATE, KDE Plasma
// on X11, xsm and the like) tells its clients of a logout through XSMP, not with a signal. A save
// that shuts the session down, and the manager's Die, end the session for the program. The
// programs have nothing to save for the session (every change is written when it is made) and
// never keep a logout waiting: each save is answered at once, no person is asked anything, and the
// logout is never cancelled. The manager is asked not to start them again in the next session
// (their desktop autostart entry does that when chosen).
//
// The connection is the program's own, not Qt's: Qt would turn the manager's Die into a quit that
// any open window can stop. TakeManagerAddress() keeps Qt from connecting.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace orvenda::qtview {

class SessionClient {
 public:
  // The address in SESSION_MANAGER, taken out of the environment so that Qt, made after this,
  // does not connect to the manager itself; empty when there is none.
  static std::string TakeManagerAddress();

  // Connects to the manager at `address` as `program` (the executable's path); without an address
  // or a manager that answers, the program is in no session. `sessionEnds` is called from the
  // event loop, once per connection at most, when the session ends.
  SessionClient(const std::string& address, const std::string& program,
                std::function<void()> sessionEnds);
  ~SessionClient();
  SessionClient(const SessionClient&) = delete;
  SessionClient& operator=(const SessionClient&) = delete;

  bool Connected() const { return connection_ != nullptr; }

 private:
  void Read();
  void Disconnect();
  void Ends();

  void* connection_ = nullptr;  // SmcConn
  std::unique_ptr<QSocketNotifier> notifier_;
  QObject context_;  // what the session's end waits in, for the event loop
  std::function<void()> sessionEnds_;
  bool ended_ = false;
};

}  // namespace orvenda::qtview
