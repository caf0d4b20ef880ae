// A small X session manager (XSMP over ICE, from libSM and libICE) for the end-to-end runs of a
// logout. It listens on a local socket, writes on its standard output what its clients do, one
// line each, and acts on commands read from its standard input, one per line.
//
// It writes:
//   address <the SESSION_MANAGER value of its clients>
//   connection <n>                            (the n-th connection taken, session client or not)
//   client <n> registered <its client id>
//   client <n> program <SmProgram>            ("pid <SmProcessID>", "restart-style <hint>" too)
//   client <n> save-done <0|1>                (SaveYourselfDone and its success)
//   client <n> interact-request               (a client asked to talk to the person)
//   client <n> closed                         (CloseConnection: the client left the session)
//   client <n> gone                           (the connection broke without CloseConnection)
//   saved                                     (every client of a logout or checkpoint answered)
//   die-sent
//   cancelled                                 (ShutdownCancelled sent to every client)
//   refused <peer>                            (a connection from anywhere but this machine's
//                                              local socket)
//
// Commands:
//   logout       SaveYourself (both, shutdown, any interaction) to every client; once all of them
//                have answered (or gone), Die to every client, as a logout does
//   cancel       the same save, but once all have answered the logout is cancelled, as when a
//                client's person said no: ShutdownCancelled to every client, and no Die
//   die          Die to every client, without a save before
//   checkpoint   SaveYourself (local, no shutdown, no interaction) to every client, then
//                SaveComplete once all have answered
//   ask-and-go   SaveYourself (shutdown) to every client, then the manager ends at once: the answer
//                meets a closed connection
//   exit         the manager ends at once, its connections broken
#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEutil.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

// libICE's own switch for a transport it is not to listen on (the session managers of the
// desktops turn off TCP with it); the library exports it without declaring it.
extern "C" int _IceTransNoListen(const char* protocol);

namespace {

struct Client {
  int number = 0;
  SmsConn sms = nullptr;
  IceConn ice = nullptr;
  bool registered = false;
  bool saving = false;
};

std::vector<std::unique_ptr<Client>> g_clients;
// ICE connections accepted but not yet carrying a session client.
std::vector<IceConn> g_pending;
int g_next = 0;
int g_connections = 0;
enum class Phase { Idle, Logout, CancelledLogout, Checkpoint } g_phase = Phase::Idle;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

Client& Of(SmPointer data) { return *static_cast<Client*>(data); }
std::string Name(const Client& c) { return "client " + std::to_string(c.number); }

// A client leaves the session: it closed its connection, or the connection broke.
void Forget(Client& c, bool closed) {
  Say(Name(c) + (closed ? " closed" : " gone"));
  for (auto it = g_clients.begin(); it != g_clients.end(); ++it)
    if (it->get() == &c) {
      SmsCleanUp(c.sms);
      IceSetShutdownNegotiation(c.ice, False);
      IceCloseConnection(c.ice);
      g_clients.erase(it);
      return;
    }
}

void SendDie() {
  for (auto& c : g_clients)
    if (c->registered) SmsDie(c->sms);
  Say("die-sent");
}

// A save in progress ends once no client still owes its answer.
void CheckSaveDone() {
  if (g_phase == Phase::Idle) return;
  for (auto& c : g_clients)
    if (c->saving) return;
  Say("saved");
  const Phase phase = g_phase;
  g_phase = Phase::Idle;
  if (phase == Phase::Logout) {
    SendDie();
  } else if (phase == Phase::CancelledLogout) {
    for (auto& c : g_clients)
      if (c->registered) SmsShutdownCancelled(c->sms);
    Say("cancelled");
  } else {
    for (auto& c : g_clients)
      if (c->registered) SmsSaveComplete(c->sms);
  }
}

void SaveAll(int type, Bool shutdown, int interact) {
  for (auto& c : g_clients)
    if (c->registered) {
      c->saving = true;
      SmsSaveYourself(c->sms, type, shutdown, interact, False);
    }
}

Status RegisterClient(SmsConn sms, SmPointer data, char* previousId) {
  Client& c = Of(data);
  char* id = SmsGenerateClientID(sms);
  if (!id) return 0;
  SmsRegisterClientReply(sms, id);
  Say(Name(c) + " registered " + id);
  std::free(id);
  std::free(previousId);
  c.registered = true;
  return 1;
}

void InteractRequest(SmsConn sms, SmPointer data, int) {
  Say(Name(Of(data)) + " interact-request");
  SmsInteract(sms);
}
void InteractDone(SmsConn, SmPointer data, Bool cancel) {
  Say(Name(Of(data)) + " interact-done " + std::to_string(cancel ? 1 : 0));
}
void SaveYourselfRequest(SmsConn, SmPointer data, int, Bool, int, Bool, Bool) {
  Say(Name(Of(data)) + " save-request");
}
void Phase2Request(SmsConn sms, SmPointer) { SmsSaveYourselfPhase2(sms); }
void SaveYourselfDone(SmsConn, SmPointer data, Bool success) {
  Client& c = Of(data);
  c.saving = false;
  Say(Name(c) + " save-done " + std::to_string(success ? 1 : 0));
  CheckSaveDone();
}
void CloseConnection(SmsConn, SmPointer data, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  Client& c = Of(data);
  c.saving = false;
  Forget(c, true);
  CheckSaveDone();
}
void SetProperties(SmsConn, SmPointer data, int count, SmProp** props) {
  Client& c = Of(data);
  for (int i = 0; i < count; ++i) {
    const SmProp* p = props[i];
    if (std::strcmp(p->name, SmProgram) == 0 && p->num_vals > 0)
      Say(Name(c) + " program " +
          std::string(static_cast<const char*>(p->vals[0].value), p->vals[0].length));
    if (std::strcmp(p->name, SmProcessID) == 0 && p->num_vals > 0)
      Say(Name(c) + " pid " +
          std::string(static_cast<const char*>(p->vals[0].value), p->vals[0].length));
    if (std::strcmp(p->name, SmRestartStyleHint) == 0 && p->num_vals > 0 && p->vals[0].length > 0)
      Say(Name(c) + " restart-style " +
          std::to_string(static_cast<const unsigned char*>(p->vals[0].value)[0]));
    SmFreeProperty(props[i]);
  }
  std::free(props);
}
void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}
void GetProperties(SmsConn sms, SmPointer) { SmsReturnProperties(sms, 0, nullptr); }

Status NewClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**) {
  auto c = std::make_unique<Client>();
  c->number = ++g_next;
  c->sms = sms;
  c->ice = SmsGetIceConnection(sms);
  std::erase(g_pending, c->ice);
  SmPointer data = c.get();
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  cb->register_client = {RegisterClient, data};
  cb->interact_request = {InteractRequest, data};
  cb->interact_done = {InteractDone, data};
  cb->save_yourself_request = {SaveYourselfRequest, data};
  cb->save_yourself_phase2_request = {Phase2Request, data};
  cb->save_yourself_done = {SaveYourselfDone, data};
  cb->close_connection = {CloseConnection, data};
  cb->set_properties = {SetProperties, data};
  cb->delete_properties = {DeleteProperties, data};
  cb->get_properties = {GetProperties, data};
  g_clients.push_back(std::move(c));
  return 1;
}

// The manager listens on this machine's local socket only (at its abstract name and at its file),
// and takes a client only from there.
Bool Local(char* peer) {
  if (peer && (std::strncmp(peer, "local/", 6) == 0 || std::strncmp(peer, "unix/", 5) == 0))
    return True;
  Say(std::string("refused ") + (peer ? peer : "(unknown)"));
  return False;
}

// A client's broken connection is told once IceProcessMessages returns; nothing to do here.
void QuietIoError(IceConn) {}

void Command(const std::string& line) {
  if (line == "logout") {
    g_phase = Phase::Logout;
    SaveAll(SmSaveBoth, True, SmInteractStyleAny);
    CheckSaveDone();
  } else if (line == "cancel") {
    g_phase = Phase::CancelledLogout;
    SaveAll(SmSaveBoth, True, SmInteractStyleAny);
    CheckSaveDone();
  } else if (line == "die") {
    SendDie();
  } else if (line == "checkpoint") {
    g_phase = Phase::Checkpoint;
    SaveAll(SmSaveLocal, False, SmInteractStyleNone);
    CheckSaveDone();
  } else if (line == "ask-and-go") {
    SaveAll(SmSaveBoth, True, SmInteractStyleNone);
    for (auto& c : g_clients) IceFlush(c->ice);
    std::_Exit(0);
  } else if (line == "exit") {
    std::_Exit(0);
  } else {
    Say("unknown " + line);
  }
}

}  // namespace

int main() {
  ::signal(SIGPIPE, SIG_IGN);
  char error[256] = "";
  if (!SmsInitialize("orvenda-tests", "1.0", NewClient, nullptr, Local, sizeof error, error)) {
    std::fprintf(stderr, "SmsInitialize: %s\n", error);
    return 1;
  }
  IceSetIOErrorHandler(QuietIoError);
  // No network transport: only the local socket listens.
  _IceTransNoListen("tcp");
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "IceListenForConnections: %s\n", error);
    return 1;
  }
  std::vector<IceListenObj> local;
  for (int i = 0; i < count; ++i) {
    IceSetHostBasedAuthProc(listeners[i], Local);
    char* id = IceGetListenConnectionString(listeners[i]);
    const bool isLocal = std::strncmp(id, "local/", 6) == 0 || std::strncmp(id, "unix/", 5) == 0;
    std::free(id);
    if (!isLocal) {
      std::fprintf(stderr, "a listener other than the local socket\n");
      return 1;
    }
    local.push_back(listeners[i]);
  }
  if (local.empty()) {
    std::fprintf(stderr, "no local socket to listen on\n");
    return 1;
  }
  char* address = IceComposeNetworkIdList(static_cast<int>(local.size()), local.data());
  Say(std::string("address ") + address);
  std::free(address);

  std::string input;
  for (;;) {
    std::vector<pollfd> fds;
    fds.push_back({STDIN_FILENO, POLLIN, 0});
    for (IceListenObj l : local) fds.push_back({IceGetListenConnectionNumber(l), POLLIN, 0});
    std::vector<IceConn> conns(g_pending);
    for (auto& c : g_clients) conns.push_back(c->ice);
    for (IceConn c : conns) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) continue;

    if (fds[0].revents) {
      char buf[256];
      const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
      if (n <= 0) return 0;  // the test has gone
      input.append(buf, n);
      for (size_t end; (end = input.find('\n')) != std::string::npos;) {
        const std::string line = input.substr(0, end);
        input.erase(0, end + 1);
        Command(line);
      }
    }
    for (size_t i = 0; i < local.size(); ++i)
      if (fds[1 + i].revents) {
        IceAcceptStatus status;
        if (IceConn conn = IceAcceptConnection(local[i], &status); conn) {
          g_pending.push_back(conn);
          Say("connection " + std::to_string(++g_connections));
        }
      }
    for (size_t i = 0; i < conns.size(); ++i) {
      if (!fds[1 + local.size() + i].revents) continue;
      IceConn conn = conns[i];
      const IceProcessMessagesStatus status = IceProcessMessages(conn, nullptr, nullptr);
      if (status == IceProcessMessagesConnectionClosed) continue;  // closed by its client
      if (status != IceProcessMessagesIOError && IceConnectionStatus(conn) != IceConnectRejected)
        continue;
      bool client = false;
      for (auto& c : g_clients)
        if (c->ice == conn) {
          c->saving = false;
          Forget(*c, false);
          client = true;
          break;
        }
      if (!client) {
        std::erase(g_pending, conn);
        IceSetShutdownNegotiation(conn, False);
        IceCloseConnection(conn);
      }
      CheckSaveDone();
    }
  }
}
