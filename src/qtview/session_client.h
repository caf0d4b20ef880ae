// A program's place in the X session: the session manager of the desktop (XFCE, MATE, KDE Plasma
// on X11, xsm and the like) tells its clients of a logout through XSMP, not with a signal: it asks
// every client to save, and once all have answered it sends Die, unless a client cancelled the
// logout (the manager then sends ShutdownCancelled and the session goes on). Only Die ends the
// session for the program. The programs have nothing to save for the session (every change is
// written when it is made) and never keep a logout waiting: each save is answered at once, no
// person is asked anything, and they never cancel a logout themselves. The manager is asked not
// to start them again in the next session (their desktop autostart entry does that when chosen);
// the client leader window of their windows carries the id the manager gave (SM_CLIENT_ID).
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

  // Connects to the manager at `address` as `program` (the executable's path), through those of
  // its addresses that answer at once (AnsweringAddresses); without an address or a manager that
  // answers, the program is in no session, which the first case leaves unsaid and the second says
  // on standard error. `sessionEnds` is called from the event loop, once per connection at most,
  // when the session ends.
  SessionClient(const std::string& address, const std::string& program,
                std::function<void()> sessionEnds);
  ~SessionClient();
  SessionClient(const SessionClient&) = delete;
  SessionClient& operator=(const SessionClient&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  // The id the manager gave the program in its session; empty without one.
  const std::string& ClientId() const { return clientId_; }

 private:
  void Read();
  void Disconnect();
  void Ends();

  void* connection_ = nullptr;  // SmcConn
  std::string clientId_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QObject context_;  // what the session's end waits in, for the event loop
  std::function<void()> sessionEnds_;
  bool ended_ = false;
};

}  // namespace orvenda::qtview
