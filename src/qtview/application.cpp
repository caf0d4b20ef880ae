#include "qtview/application.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "desktop/programfolder.h"
#include "forms/form.h"
#include "qtview/dialogs.h"
#include "qtview/display_connection.h"
#include "qtview/file_dialog.h"
#include "qtview/form_view.h"
#include "qtview/look.h"
#include "qtview/qt_desktop.h"
#include "qtview/session_client.h"

// A sanitized build checks for leaks where the process ends without exit().
#if defined(__SANITIZE_ADDRESS__)
#define ORV_LEAK_CHECK
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_LEAK_CHECK
#endif
#endif
#ifdef ORV_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace orvenda::qtview {

namespace {

// The signals that end the session: the session manager's, the terminal's hang-up and Ctrl+C.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe through which the signal handler wakes the event loop.
volatile sig_atomic_t g_signalPipe = -1;

// The application of the process, and the one whose event loop runs, for the end of the process
// under it.
Application* g_application = nullptr;
Application* g_running = nullptr;
// The connection to the X server has broken, and what the program does then has been done.
bool g_displayLost = false;

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (g_signalPipe >= 0) (void)!::write(g_signalPipe, &byte, 1);
  errno = saved;
}

std::string FolderOfExecutable() {
  try {
    return desktop::ProgramFolder::OfRunningExecutable().Path();
  } catch (const std::exception&) {
    return ".";
  }
}

// The programs place their own windows (menus beside their items, the day summary, the mini
// window), which a Wayland session lets no program do. On a Wayland desktop that also offers X11
// (XWayland) they choose Qt's X11 platform, unless the user chose a platform.
void PreferX11OnWayland(int argc, char** argv) {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (chosen && *chosen) return;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
        std::strncmp(argv[i], "-platform=", 10) == 0 ||
        std::strncmp(argv[i], "--platform=", 11) == 0)
      return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  const bool onWayland = (wayland && *wayland) || (session && std::strcmp(session, "wayland") == 0);
  const char* x11 = std::getenv("DISPLAY");
  if (onWayland && x11 && *x11) ::setenv("QT_QPA_PLATFORM", "xcb", 0);
}

// Lines the platform prints in a normal run that tell of no fault of the program: there is no
// sound server (the programs are silent then, as they should be), and the session has no runtime
// folder (Qt makes its own). Everything else reaches standard error as before.
constexpr const char* kChatter[] = {"PulseAudioService: pa_context_connect() failed",
                                    "QStandardPaths: XDG_RUNTIME_DIR not set"};

QtMessageHandler g_platformHandler = nullptr;

// The message with which Qt tells of the broken connection to the X server just before it ends
// the process with exit(1).
constexpr const char* kConnectionBroke = "The X11 connection broke";

}  // namespace

// Every message of Qt and the platform passes here. Qt tells of a broken connection to the X
// server just before it ends the process, on the program's thread: the moment to save while the
// program and everything it uses still live.
void Application::Message(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  const bool lost = g_application && QCoreApplication::instance() &&
                    QThread::currentThread() == QCoreApplication::instance()->thread() &&
                    DisplayConnectionBroken();
  if (lost) DisplayLost();
  for (const char* chatter : kChatter)
    if (message.startsWith(QLatin1String(chatter))) return;
  if (g_platformHandler) g_platformHandler(type, context, message);
  if (lost && message.startsWith(QLatin1String(kConnectionBroke))) EndWithTheDisplay();
}

Application::Application(int& argc, char** argv, std::string programName) {
  g_application = this;
  // The signals that end the session are taken from the first moment on: one that comes while the
  // platform starts (the connection to the X server, the platform plugin) waits in the pipe until
  // the event loop reads it, and ends the program then as at any other moment.
  const bool watching = ::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0;
  if (watching) {
    g_signalPipe = pipe_[1];
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kEndingSignals) sigaction(sig, &sa, nullptr);
  }
  // A write to a peer that has gone (the X server, the session manager) fails instead of ending
  // the process, so that the loss is handled where it is seen: the X server's loss still saves.
  // The programs this one starts get the default back.
  ::signal(SIGPIPE, SIG_IGN);
  PreferX11OnWayland(argc, argv);
  g_platformHandler = qInstallMessageHandler(Message);
  QApplication::setApplicationName(Q(programName));
  const std::string sessionManager = SessionClient::TakeManagerAddress();
  app_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // The platform's own dialogs and menus (the file dialog, a text box's context menu) speak the
  // programs' language and write dates as the system the programs were made for does, whatever
  // the system's language.
  SpeakTheProgramsLanguage(*app_);
  InstallFontSubstitutions();
  InstallClassicLook();
  desktop_ = std::make_unique<QtDesktop>(programName, FolderOfExecutable());
  // The programs this one starts belong to the same session.
  if (!sessionManager.empty()) desktop_->PassToChildren("SESSION_MANAGER=" + sessionManager);
  // The window manager's close of a window that a message box blocks waits for the answer.
  closeRequests_ = BlockedCloseRequests();
  if (closeRequests_) app_->installNativeEventFilter(closeRequests_.get());

  if (watching) {
    signals_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(signals_.get(), &QSocketNotifier::activated, signals_.get(),
                     [this] { SignalArrived(); });
  } else {
    std::fprintf(stderr, "%s: cannot watch for the session's end\n", programName.c_str());
  }
  // The session is joined while the program starts; its windows name the client once it is in.
  session_ = std::make_unique<SessionClient>(
      sessionManager, QCoreApplication::applicationFilePath().toStdString(),
      [](const std::string& clientId) { MarkSessionClient(clientId); }, [this] { SessionEnds(); });
}

Application::~Application() {
  session_.reset();
  if (pipe_[0] >= 0) {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int sig : kEndingSignals) sigaction(sig, &sa, nullptr);
    g_signalPipe = -1;
    signals_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
  }
  desktop_.reset();
  if (closeRequests_) app_->removeNativeEventFilter(closeRequests_.get());
  app_.reset();
  g_application = nullptr;
}

desktop::Desktop& Application::desktop() { return *desktop_; }
QtDesktop& Application::qtDesktop() { return *desktop_; }

void Application::OnSessionEnd(std::function<void()> handler) { sessionEnd_ = std::move(handler); }
void Application::OnLostDisplay(std::function<void()> handler) {
  lostDisplay_ = std::move(handler);
}

void Application::SignalArrived() {
  char buf[64];
  while (::read(pipe_[0], buf, sizeof buf) > 0) {
  }
  SessionEnds();
}

void Application::SessionEnds() {
  if (sessionEnding_) return;
  sessionEnding_ = true;
  // Nobody is asked anything any more; what waits for an answer now gets its Cancel.
  AnswerWithoutAPerson();
  EndSession();
}

// The end runs once no handler runs, as a window's close request does: a handler that had a box
// open goes on with its answer first. A program not yet running its event loop (a box of its
// start) is looked at again shortly.
void Application::EndSession() {
  forms::Program* program = desktop_->program();
  if (program && program->Ended()) return;
  if (!program) {
    QTimer::singleShot(10, signals_.get(), [this] { EndSession(); });
    return;
  }
  program->AfterHandlers([this, program] {
    if (sessionEnd_) {
      Guarded(sessionEnd_);
    } else {
      const auto loaded = program->LoadedForms();
      for (auto it = loaded.rbegin(); it != loaded.rend() && !program->Ended(); ++it)
        Guarded([&] { (*it)->RequestClose(forms::vbAppWindows); });
    }
    // Whatever the handler did, the session's end ends the program.
    if (!program->Ended()) Guarded([&] { program->End(); });
  });
}

int Application::Exec(forms::Program& program) {
  desktop_->SetProgram(program);
  if (program.Ended()) return 0;
  g_running = this;
  const int code = QApplication::exec();
  g_running = nullptr;
  return code;
}

// The connection to the X server has broken, and Qt is about to end the process: once, the running
// program saves what its end saves, without a window, and the program leaves its session as at any
// other end (CloseConnection), while everything of it still lives.
void Application::DisplayLost() {
  if (std::exchange(g_displayLost, true)) return;
  Application& a = *g_application;
  forms::Program* program = a.desktop_ ? a.desktop_->program() : nullptr;
  if (g_running == &a && a.lostDisplay_ && program && !program->Ended()) {
    AnswerWithoutAPerson(false);
    Guarded(a.lostDisplay_);
  }
  a.session_.reset();
}

// Qt has told of the broken connection, and would now end the process with exit(1), whose
// destructors of static objects (what the view keeps decoded and laid out, the fonts) would run
// under a program that still runs and a display that is gone. The process ends here instead, with
// the same status and nothing of the program run: what standard output and error hold is written,
// and a sanitized build checks for leaks first, as its end at exit() would.
void Application::EndWithTheDisplay() {
  std::fflush(nullptr);
#ifdef ORV_LEAK_CHECK
  __lsan_do_leak_check();
#endif
  ::_exit(1);
}

}  // namespace orvenda::qtview
