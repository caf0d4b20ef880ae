#include "qtview/session_client.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <pwd.h>
#include <unistd.h>

#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qtview/session_address.h"

namespace orvenda::qtview {

namespace {

// One program, one connection: what the library's handlers found wrong with it.
bool g_broken = false;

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

SessionClient& Of(SmPointer data) { return *static_cast<SessionClient*>(data); }

std::string UserName() {
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return pw->pw_name;
  return std::to_string(::getuid());
}

}  // namespace

std::string SessionClient::TakeManagerAddress() {
  const char* address = std::getenv("SESSION_MANAGER");
  std::string taken = address ? address : "";
  ::unsetenv("SESSION_MANAGER");
  return taken;
}

SessionClient::SessionClient(const std::string& address, const std::string& program,
                             std::function<void()> sessionEnds)
    : sessionEnds_(std::move(sessionEnds)) {
  if (address.empty()) return;
  IceSetIOErrorHandler(KeepGoingOnIoError);
  IceSetErrorHandler(KeepGoingOnIceError);
  SmcSetErrorHandler(KeepGoingOnSmError);

  // A save is answered at once, whatever its kind, and ends nothing: the programs keep nothing
  // for a session, and a logout may still be cancelled after it (ShutdownCancelled). Only Die
  // ends the session for the program.
  struct Callbacks {
    static void Save(SmcConn c, SmPointer, int, Bool, int, Bool) { SmcSaveYourselfDone(c, True); }
    static void Die(SmcConn, SmPointer data) { Of(data).Ends(); }
    static void Nothing(SmcConn, SmPointer) {}
  };
  SmcCallbacks callbacks{};
  callbacks.save_yourself = {Callbacks::Save, this};
  callbacks.die = {Callbacks::Die, this};
  callbacks.save_complete = {Callbacks::Nothing, this};
  callbacks.shutdown_cancelled = {Callbacks::Nothing, this};
  const unsigned long mask = SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask |
                             SmcShutdownCancelledProcMask;
  // Only the addresses that answer now: libICE would wait seconds for those that do not.
  std::string ids = AnsweringAddresses(address);
  if (ids.empty()) {
    std::fprintf(stderr, "no session manager at %s: none of its addresses answers\n",
                 address.c_str());
    return;
  }
  char* clientId = nullptr;
  char error[256] = "";
  SmcConn connection = SmcOpenConnection(ids.data(), this, SmProtoMajor, SmProtoMinor, mask,
                                         &callbacks, nullptr, &clientId, sizeof error, error);
  clientId_ = clientId ? clientId : "";
  std::free(clientId);
  if (!connection) {
    std::fprintf(stderr, "no session manager at %s: %s\n", address.c_str(), error);
    return;
  }
  connection_ = connection;

  // What the manager must know of a client; it is not to be started again by the session.
  std::string user = UserName(), pid = std::to_string(::getpid()), path = program;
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
}

SessionClient::~SessionClient() { Disconnect(); }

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
