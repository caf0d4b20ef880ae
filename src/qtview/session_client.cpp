#include "qtview/session_client.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "qtview/session_address.h"

namespace orvenda::qtview {

// What the thread that joins the session and the program's thread share; the program's client
// may go before the thread is done, and the thread then leaves the session it joined itself.
struct SessionClient::Joining {
  std::mutex mutex;
  SessionClient* client = nullptr;  // null once the program's client has gone
  // What the join found, for the program's thread.
  SmcConn connection = nullptr;
  std::string clientId, error;

  // Has the client do `what` on the program's thread, from the event loop, unless it has gone by
  // then. Callable from any thread.
  void Post(void (SessionClient::*what)()) {
    std::lock_guard lock(mutex);
    PostHeld(what);
  }
  // The same, with the mutex held.
  void PostHeld(void (SessionClient::*what)()) {
    if (!client) return;
    SessionClient* to = client;
    // An answer still waiting when the client goes is dropped with its context.
    QMetaObject::invokeMethod(
        &to->context_, [to, what] { (to->*what)(); }, Qt::QueuedConnection);
  }
};

namespace {

// One program, one connection: what the library's handlers found wrong with it. Set on the thread
// that joins as well as on the program's.
std::atomic<bool> g_broken = false;

// The manager going away, or talking nonsense, is no reason to end the program: the library's own
// handlers would end the process on the spot, without the exit's save. The connection is dropped
// instead once the message at hand has been read, and the program goes on outside any session.
void KeepGoingOnIoError(IceConn) { g_broken = true; }

void KeepGoingOnIceError(IceConn, Bool, int, unsigned long, int errorClass, int severity,
                         IcePointer) {
  std::fprintf(stderr, "session manager: protocol error %d\n", errorClass);
  if (severity != IceCanContinue) g_broken = true;
}

void KeepGoingOnSmError(SmcConn, Bool, int, unsigned long, int errorClass, int severity,
                        SmPointer) {
  std::fprintf(stderr, "session manager: error %d\n", errorClass);
  if (severity != IceCanContinue) g_broken = true;
}

SessionClient::Joining& Of(SmPointer data) { return *static_cast<SessionClient::Joining*>(data); }

std::string UserName() {
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return pw->pw_name;
  return std::to_string(::getuid());
}

// The signals a thread brings on itself by a fault; every other signal is the program's thread's
// to handle, never the joining thread's, which may wait in the library for good.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS};

}  // namespace

std::string SessionClient::TakeManagerAddress() {
  const char* address = std::getenv("SESSION_MANAGER");
  std::string taken = address ? address : "";
  ::unsetenv("SESSION_MANAGER");
  return taken;
}

SessionClient::SessionClient(const std::string& address, const std::string& program,
                             std::function<void(const std::string&)> joined,
                             std::function<void()> sessionEnds)
    : address_(address),
      program_(program),
      joined_(std::move(joined)),
      sessionEnds_(std::move(sessionEnds)) {
  if (address.empty()) return;
  IceSetIOErrorHandler(KeepGoingOnIoError);
  IceSetErrorHandler(KeepGoingOnIceError);
  SmcSetErrorHandler(KeepGoingOnSmError);
  joining_ = std::make_shared<Joining>();
  joining_->client = this;

  // The thread starts with every signal but those of its own faults blocked, and keeps them so.
  sigset_t blocked, before;
  sigfillset(&blocked);
  for (int sig : kFaultSignals) sigdelset(&blocked, sig);
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  try {
    std::thread([joining = joining_, ids = LocalAddressesFirst(address)]() mutable {
      // A save is answered at once, whatever its kind, and ends nothing: the programs keep nothing
      // for a session, and a logout may still be cancelled after it (ShutdownCancelled). Only Die
      // ends the session for the program.
      struct Callbacks {
        static void Save(SmcConn c, SmPointer, int, Bool, int, Bool) {
          SmcSaveYourselfDone(c, True);
        }
        static void Die(SmcConn, SmPointer data) { Of(data).Post(&SessionClient::Ends); }
        static void Nothing(SmcConn, SmPointer) {}
      };
      SmcCallbacks callbacks{};
      callbacks.save_yourself = {Callbacks::Save, joining.get()};
      callbacks.die = {Callbacks::Die, joining.get()};
      callbacks.save_complete = {Callbacks::Nothing, joining.get()};
      callbacks.shutdown_cancelled = {Callbacks::Nothing, joining.get()};
      const unsigned long mask = SmcSaveYourselfProcMask | SmcDieProcMask |
                                 SmcSaveCompleteProcMask | SmcShutdownCancelledProcMask;
      char* clientId = nullptr;
      char error[256] = "";
      SmcConn connection =
          SmcOpenConnection(ids.data(), joining.get(), SmProtoMajor, SmProtoMinor, mask, &callbacks,
                            nullptr, &clientId, sizeof error, error);
      // From here on libICE is the program's thread's, which takes the connection over; a program
      // that has gone meanwhile never will, and the session it joined is left here.
      std::unique_lock lock(joining->mutex);
      joining->clientId = clientId ? clientId : "";
      joining->error = error;
      std::free(clientId);
      if (joining->client) {
        joining->connection = connection;
        joining->PostHeld(&SessionClient::Joined);
        return;
      }
      lock.unlock();
      if (connection) SmcCloseConnection(connection, 0, nullptr);
    }).detach();
  } catch (const std::system_error& e) {
    std::fprintf(stderr, "no session manager at %s: %s\n", address.c_str(), e.what());
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

SessionClient::~SessionClient() {
  if (joining_) {
    std::lock_guard lock(joining_->mutex);
    joining_->client = nullptr;
    // A connection the thread has handed over, its answer not yet taken, is left as any other.
    if (!connection_) connection_ = std::exchange(joining_->connection, nullptr);
  }
  Disconnect();
}

// The manager has answered, or could not be reached: on the program's thread, which now holds
// libICE alone.
void SessionClient::Joined() {
  SmcConn connection;
  std::string error;
  {
    std::lock_guard lock(joining_->mutex);
    connection = std::exchange(joining_->connection, nullptr);
    clientId_ = joining_->clientId;
    error = joining_->error;
  }
  if (!connection) {
    std::fprintf(stderr, "no session manager at %s: %s\n", address_.c_str(), error.c_str());
    return;
  }
  g_broken = false;
  connection_ = connection;

  // What the manager must know of a client; it is not to be started again by the session.
  std::string user = UserName(), pid = std::to_string(::getpid()), path = program_;
  char never = SmRestartNever;
  SmPropValue pathValue{static_cast<int>(path.size()), path.data()};
  SmPropValue userValue{static_cast<int>(user.size()), user.data()};
  SmPropValue pidValue{static_cast<int>(pid.size()), pid.data()};
  SmPropValue neverValue{1, &never};
  char array8[] = SmARRAY8, list[] = SmLISTofARRAY8, card8[] = SmCARD8;
  char programName[] = SmProgram, restart[] = SmRestartCommand, clone[] = SmCloneCommand,
       userId[] = SmUserID, processId[] = SmProcessID, style[] = SmRestartStyleHint;
  SmProp props[] = {{programName, array8, 1, &pathValue}, {restart, list, 1, &pathValue},
                    {clone, list, 1, &pathValue},         {userId, array8, 1, &userValue},
                    {processId, array8, 1, &pidValue},    {style, card8, 1, &neverValue}};
  std::vector<SmProp*> all;
  for (SmProp& p : props) all.push_back(&p);
  SmcSetProperties(connection, static_cast<int>(all.size()), all.data());

  notifier_ = std::make_unique<QSocketNotifier>(
      IceConnectionNumber(SmcGetIceConnection(connection)), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { Read(); });
  if (joined_) joined_(clientId_);
}

void SessionClient::Read() {
  if (!connection_) return;
  auto* connection = static_cast<SmcConn>(connection_);
  const IceProcessMessagesStatus status =
      IceProcessMessages(SmcGetIceConnection(connection), nullptr, nullptr);
  if (status == IceProcessMessagesIOError || g_broken) {
    std::fprintf(stderr, "the session manager's connection broke; the program goes on\n");
    Disconnect();
  }
}

void SessionClient::Disconnect() {
  notifier_.reset();
  if (!connection_) return;
  SmcCloseConnection(static_cast<SmcConn>(connection_), 0, nullptr);
  connection_ = nullptr;
  g_broken = false;
}

// The session's end is acted on from the event loop, outside the library's reading of messages.
void SessionClient::Ends() {
  if (ended_) return;
  ended_ = true;
  QMetaObject::invokeMethod(
      &context_, [this] { sessionEnds_(); }, Qt::QueuedConnection);
}

}  // namespace orvenda::qtview
