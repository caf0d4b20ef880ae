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
//
// Joining holds nothing of the program back. libICE connects and waits for the manager's answers
// without a limit in time (a manager that is stopped, or takes the connection and never answers,
// would keep it waiting for good) and sleeps a second after each try of an address whose
// transport says it may work later (a refused TCP port up to six times, a local address's
// abstract name). So the session connection is opened on a thread of its own, the only one that
// touches libICE until it is done; the program's windows show and its signals are handled
// meanwhile, and it becomes the session's client on its own thread once the manager has answered.
// A program that ends before that leaves the thread waiting: the process ends with it.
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

  // Starts joining the session of the manager at `address` as `program` (the executable's path):
  // one connection, through the first of its addresses that takes it, this machine's own sockets
  // tried first. Without an address the program is in no session; a manager that cannot be
  // reached, or refuses, leaves it outside any session, which standard error says once. Once the
  // manager has answered, `joined` is called with the id it gave; `sessionEnds` is called once per
  // connection at most, when the session ends. Both are called from the event loop.
  SessionClient(const std::string& address, const std::string& program,
                std::function<void(const std::string& clientId)> joined,
                std::function<void()> sessionEnds);
  // Leaves the session (CloseConnection) when it was joined; a join still waiting is left to the
  // end of the process, and a manager that answers after this is left at once.
  ~SessionClient();
  SessionClient(const SessionClient&) = delete;
  SessionClient& operator=(const SessionClient&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  // The id the manager gave the program in its session; empty without one.
  const std::string& ClientId() const { return clientId_; }

  struct Joining;

 private:
  void Joined();
  void Read();
  void Disconnect();
  void Ends();

  std::string address_, program_;
  std::shared_ptr<Joining> joining_;
  void* connection_ = nullptr;  // SmcConn
  std::string clientId_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QObject context_;  // what the thread's answers and the session's end wait in, for the event loop
  std::function<void(const std::string&)> joined_;
  std::function<void()> sessionEnds_;
  bool ended_ = false;
};

}  // namespace orvenda::qtview
