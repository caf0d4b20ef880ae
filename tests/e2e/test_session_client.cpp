// A client of an X session for the end-to-end runs of a logout under a real session manager: it
// joins the session of SESSION_MANAGER (XSMP, through libSM and libICE) and cancels the first
// logout, as a program whose person answers "Cancel" when asked to save does: asked to save for a
// shutdown that lets it talk to the person, it asks to, and once let, it tells the manager the
// person cancelled the shutdown. Every other save is answered as done. It writes on its standard
// output, one line each:
//   registered <its client id>
//   cancelled-the-logout
//   shutdown-cancelled                        (the manager's ShutdownCancelled)
//   die
// and ends at Die, or when the manager goes.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool g_cancelled = false;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void Interact(SmcConn c, SmPointer) {
  g_cancelled = true;
  Say("cancelled-the-logout");
  SmcInteractDone(c, True);
  SmcSaveYourselfDone(c, True);
}
void Save(SmcConn c, SmPointer, int, Bool shutdown, int interactStyle, Bool) {
  if (shutdown && interactStyle != SmInteractStyleNone && !g_cancelled &&
      SmcInteractRequest(c, SmDialogNormal, Interact, nullptr))
    return;
  SmcSaveYourselfDone(c, True);
}
void Die(SmcConn c, SmPointer) {
  Say("die");
  SmcCloseConnection(c, 0, nullptr);
  std::exit(0);
}
void Cancelled(SmcConn, SmPointer) { Say("shutdown-cancelled"); }
void Nothing(SmcConn, SmPointer) {}

}  // namespace

int main(int argc, char** argv) {
  ::signal(SIGPIPE, SIG_IGN);
  SmcCallbacks callbacks{};
  callbacks.save_yourself = {Save, nullptr};
  callbacks.die = {Die, nullptr};
  callbacks.save_complete = {Nothing, nullptr};
  callbacks.shutdown_cancelled = {Cancelled, nullptr};
  char* id = nullptr;
  char error[256] = "";
  SmcConn c = SmcOpenConnection(nullptr, nullptr, SmProtoMajor, SmProtoMinor,
                                SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask |
                                    SmcShutdownCancelledProcMask,
                                &callbacks, nullptr, &id, sizeof error, error);
  if (!c) {
    std::fprintf(stderr, "no session: %s\n", error);
    return 1;
  }
  Say(std::string("registered ") + id);
  std::free(id);

  // What a manager asks of each client; not to be started again.
  std::string path = argc > 0 ? argv[0] : "test_session_client", user = "test";
  char never = SmRestartNever;
  SmPropValue pathValue{static_cast<int>(path.size()), path.data()};
  SmPropValue userValue{static_cast<int>(user.size()), user.data()};
  SmPropValue neverValue{1, &never};
  char array8[] = SmARRAY8, list[] = SmLISTofARRAY8, card8[] = SmCARD8;
  char program[] = SmProgram, restart[] = SmRestartCommand, clone[] = SmCloneCommand,
       userId[] = SmUserID, style[] = SmRestartStyleHint;
  SmProp props[] = {{program, array8, 1, &pathValue},
                    {restart, list, 1, &pathValue},
                    {clone, list, 1, &pathValue},
                    {userId, array8, 1, &userValue},
                    {style, card8, 1, &neverValue}};
  SmProp* all[] = {&props[0], &props[1], &props[2], &props[3], &props[4]};
  SmcSetProperties(c, 5, all);

  IceConn ice = SmcGetIceConnection(c);
  for (;;) {
    pollfd ready{IceConnectionNumber(ice), POLLIN, 0};
    if (::poll(&ready, 1, -1) < 0) continue;
    if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) return 0;
  }
}
