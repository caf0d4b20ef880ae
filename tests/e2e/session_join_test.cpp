// Joining the X session: the real programs on Xvfb with openbox, started in the session of xsm (the
// session manager of X.Org), of the tests' own manager (test_session_manager.cpp), of a manager
// that never answers or is stopped, and with a SESSION_MANAGER left from a manager that has gone.
// A program speaks to its manager only through its one session connection, and no manager holds
// its start, its windows or its signals; a signal from the first moment of its start ends it by
// itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display_in_front.h"
#include "real_program.h"
#include "session_run.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

constexpr const char* kXsm = "/usr/bin/xsm";

// ---------------------------------------------------------------- xsm

// xsm on the test's desktop, with a home of its own where no session was ever saved, so that it
// starts its default session at once: one line of a shell, which tells the test the manager's
// SESSION_MANAGER. Its ICE authority file is its home's, and the session's programs are given it.
class Xsm {
 public:
  Xsm(WindowManagerDesktop& desktop, const std::filesystem::path& home)
      : desktop_(desktop), home_(home) {
    std::filesystem::create_directories(home);
    const std::string told = (home / "address").string();
    WriteAll(home / ".xsmstartup", "sh -c 'printf %s \"$SESSION_MANAGER\" > " + told +
                                       ".new && mv " + told + ".new " + told + "'\n");
    program_ = std::make_unique<RealProgram>(
        kXsm,
        std::vector<std::string>{"DISPLAY=" + desktop.DisplayName(), "HOME=" + home.string(),
                                 "ICEAUTHORITY=" + Authority(), "PATH=/usr/bin:/bin"},
        home / "xsm.err");
    WaitUntil([&] { return std::filesystem::exists(told) || !program_->Running(); }, 30s);
    address_ = ReadAll(told);
  }

  RealProgram& Program() { return *program_; }
  // What a program started in the session is given; the address is empty when xsm did not start.
  const std::string& Address() const { return address_; }
  std::vector<std::string> Environment() const {
    return {"SESSION_MANAGER=" + address_, "ICEAUTHORITY=" + Authority()};
  }
  std::string Authority() const { return (home_ / ".ICEauthority").string(); }

  // The logout a person asks xsm for: the Shutdown button's menu, "With Checkpoint", a name for
  // the session in the dialog that comes, and its Shutdown button. xsm answers no ping, so each
  // step waits for what it brings on screen: its windows settled where the window manager put them
  // and clear where they are clicked, its menu, its dialog, and the dialog gone once it took the
  // logout. False, with what was on the display written, when a step's window did not come or go.
  bool LogOut() {
    // Its main window's title names the session: "xsm: Default" until a checkpoint named it.
    Window main = 0;
    if (!WaitUntil([&] {
          for (Window w : desktop_.Stacking())
            if (desktop_.Title(w).starts_with("xsm: ")) main = w;
          return main != 0;
        }))
      return desktop_.TellFailedWait("xsm's window");
    desktop_.AskToActivate(main);
    // Its four buttons stand in two rows; Shutdown is the lower right one.
    const std::vector<Rect> buttons = Settled(main, [](const std::vector<Rect>& parts) {
      return std::vector<Rect>{*std::max_element(parts.begin(), parts.end(), [](auto a, auto b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
      })};
    });
    if (buttons.empty()) return desktop_.TellFailedWait("xsm's Shutdown button to be clear");
    const Rect shutdown = buttons[0];
    // The button's menu comes while the button is held: the first of its two entries takes the
    // checkpoint, and the release on it chooses it.
    const std::vector<Window> before = desktop_.Unframed();
    desktop_.MoveTo(shutdown.x + shutdown.width / 2, shutdown.y + shutdown.height / 2);
    desktop_.Press();
    Window menu = 0;
    WaitUntil([&] {
      for (Window w : desktop_.Unframed())
        if (std::find(before.begin(), before.end(), w) == before.end()) menu = w;
      return menu != 0;
    });
    const Rect at = menu ? desktop_.ClientRect(menu) : Rect{};
    desktop_.MoveTo(at.x + at.width / 2, at.y + at.height / 4);
    desktop_.Release();
    if (!menu) return desktop_.TellFailedWait("xsm's Shutdown menu");
    const Window dialog = desktop_.WaitFor("Shutdown");
    if (!dialog) return false;
    if (!WaitUntil([&] { return desktop_.Focused(dialog); }))
      return desktop_.TellFailedWait("xsm's dialog to have the focus");
    // The session's name in the text field at the top, then the Shutdown button at the bottom
    // left.
    const std::vector<Rect> field = Settled(dialog, [](const std::vector<Rect>& parts) {
      const auto order = [](auto a, auto b) { return std::pair(a.y, -a.x) < std::pair(b.y, -b.x); };
      return std::vector<Rect>{*std::min_element(parts.begin(), parts.end(), order),
                               *std::max_element(parts.begin(), parts.end(), order)};
    });
    if (field.empty()) return desktop_.TellFailedWait("xsm's dialog to be clear");
    // openbox takes each press first, through a grab of its own, and passes it on before it takes
    // the next one: it is waited for after each click, so that no press ends in its grab.
    desktop_.Click(field[0].x + field[0].width / 2, field[0].y + field[0].height / 2);
    desktop_.Settle();
    desktop_.Type("orvenda");
    desktop_.Click(field[1].x + field[1].width / 2, field[1].y + field[1].height / 2);
    desktop_.Settle();
    return WaitUntil([&] { return !desktop_.Viewable(dialog); }) ||
           desktop_.TellFailedWait("xsm's dialog to take the logout and go");
  }

 private:
  // The parts of a window of xsm that `choose` picks from all of them, once the window shows
  // where the window manager put it, unmoved over a turn of the window manager's, and the middle
  // of each part chosen is on it with nothing above; empty when that never came.
  std::vector<Rect> Settled(
      Window w, const std::function<std::vector<Rect>(const std::vector<Rect>&)>& choose) {
    std::vector<Rect> chosen;
    Rect before{-1, -1, -1, -1};
    const bool settled = WaitUntil([&] {
      desktop_.Settle();
      const Rect now = desktop_.ClientRect(w);
      const std::vector<Rect> parts = Buttons(w);
      const bool still = now == before && !parts.empty();
      before = now;
      if (!still) return false;
      chosen = choose(parts);
      return std::all_of(chosen.begin(), chosen.end(), [&](const Rect& r) { return Clear(w, r); });
    });
    return settled ? chosen : std::vector<Rect>{};
  }
  // The smallest windows shown inside a dialog of xsm: its buttons and fields, each a window of
  // the toolkit's own.
  std::vector<Rect> Buttons(Window w) {
    std::vector<Rect> found;
    for (const auto& [part, rect] : desktop_.ShownInside(w))
      if (desktop_.ShownInside(part).empty() && rect.width < 200 && rect.height < 40)
        found.push_back(rect);
    return found;
  }
  // Whether the middle of a part of the window is on it, nothing above it there.
  bool Clear(Window w, const Rect& part) {
    const Rect r = desktop_.ClientRect(w);
    return desktop_.Viewable(w) &&
           desktop_.Uncovered(w, part.x - r.x + part.width / 2, part.y - r.y + part.height / 2);
  }

  WindowManagerDesktop& desktop_;
  std::filesystem::path home_;
  std::unique_ptr<RealProgram> program_;
  std::string address_;
};

class XsmRun : public SessionFolderRun {
 protected:
  void SetUp() override {
    SessionFolderRun::SetUp();
    if (IsSkipped()) return;
    if (!std::filesystem::exists(kXsm)) GTEST_SKIP() << "no " << kXsm;
    xsm = std::make_unique<Xsm>(*desktop, Runtime() / "xsm-home");
    ASSERT_FALSE(xsm->Address().empty()) << "xsm did not start\n" << xsm->Program().Errors();
  }
  void TearDown() override {
    StopPrograms();
    xsm.reset();
    SessionFolderRun::TearDown();
  }

  RealProgram& StartInXsm(const std::string& exe) { return Start(exe, xsm->Environment()); }
  // Each of the three programs of the folder started in xsm's session, its window focused, and
  // every window naming the client the program became (SM_CLIENT_ID on its client leader); xsm
  // still runs.
  void StartAllThree() {
    for (const auto& [exe, title] :
         {std::pair{"Orvenda.exe", kMain}, std::pair{"Velmora.exe", kVelmora},
          std::pair{"Tindrel.exe", kTindrel}}) {
      StartInXsm(exe);
      const Window w = desktop->WaitForFocused(title);
      ASSERT_NE(w, 0u) << Errors();
      EXPECT_TRUE(WaitUntil([&] { return !desktop->SessionClientId(w).empty(); }))
          << exe << " never joined xsm's session\n"
          << Errors() << xsm->Program().Errors();
      ASSERT_TRUE(xsm->Program().Running())
          << "xsm " << xsm->Program().Ending() << " after the start of " << exe << "\n"
          << xsm->Program().Errors();
    }
    std::set<std::string> ids;
    for (const char* title : {kMain, kVelmora, kTindrel})
      ids.insert(desktop->SessionClientId(desktop->Find(title)));
    EXPECT_EQ(ids.size(), 3u);
    ASSERT_EQ(Flag(kRunning), "1");
  }
  // A logout through xsm ends each program, the main program with the exit's save, and xsm
  // after them.
  void LogOutAndExpectEveryEnd() {
    AgeStoreFiles();
    ASSERT_TRUE(xsm->LogOut()) << Errors();
    for (const auto& p : programs) {
      ASSERT_TRUE(p->WaitExit(30s)) << p->Name() << " outlived the logout\n" << Errors();
      EXPECT_EQ(p->Ending(), "exit 0") << p->Name() << "\n" << Errors();
    }
    ExpectTheExitsSave();
    EXPECT_TRUE(xsm->Program().WaitExit(30s)) << xsm->Program().Errors();
    EXPECT_EQ(xsm->Program().Ending(), "exit 0") << xsm->Program().Errors();
  }

  std::unique_ptr<Xsm> xsm;
};

TEST_F(XsmRun, EveryProgramJoinsAndALogoutEndsEachWithItsSave) {
  StartAllThree();
  if (HasFatalFailure()) return;
  LogOutAndExpectEveryEnd();
}

// Another client of the session cancels the logout, as its person may: every program goes on as
// it was, in the session, and the next logout ends each.
TEST_F(XsmRun, ALogoutAnotherClientCancelsEndsNone) {
  StartAllThree();
  if (HasFatalFailure()) return;
  std::vector<std::string> env = {"DISPLAY=" + desktop->DisplayName()};
  for (const std::string& e : xsm->Environment()) env.push_back(e);
  TalkingProgram canceller(ORV_TEST_SESSION_CLIENT, env);
  ASSERT_TRUE(WaitUntil([&] { return canceller.Count("registered ") == 1; }))
      << canceller.Transcript();

  ASSERT_TRUE(xsm->LogOut()) << Errors();
  ASSERT_TRUE(WaitUntil([&] { return canceller.Has("shutdown-cancelled"); }))
      << canceller.Transcript() << xsm->Program().Errors();
  EXPECT_TRUE(canceller.Has("cancelled-the-logout"));
  for (const auto& p : programs) {
    EXPECT_TRUE(p->Running()) << p->Name() << " " << p->Ending() << "\n" << Errors();
    const Window w = desktop->FirstOf(p->Pid());
    EXPECT_TRUE(w && desktop->Ping(w)) << p->Name();
  }
  EXPECT_EQ(Flag(kRunning), "1");
  EXPECT_TRUE(xsm->Program().Running());

  LogOutAndExpectEveryEnd();
  EXPECT_TRUE(canceller.Has("die")) << canceller.Transcript();
}

// ---------------------------------------------------------------- one connection, never waited for

// The tests' own manager counts the connections it takes: one a program, the session's own.
TEST_F(SessionEndRun, EachProgramOpensOneConnectionToItsManager) {
  for (const char* exe : {"Orvenda.exe", "Velmora.exe", "Tindrel.exe"}) StartInSession(exe);
  ASSERT_TRUE(InSession({"Orvenda.exe", "Velmora.exe", "Tindrel.exe"})) << manager.Transcript();
  EXPECT_EQ(manager.Count("connection "), 3u) << manager.Transcript();
}

// A manager that takes the connection and never answers, and one that is stopped: the program
// shows its window and answers its person as without a manager, and SIGTERM ends it by itself,
// with the exit's save.
enum class Silence { NeverAnswers, Stopped };
struct SilentCase {
  const char* name;
  Silence silence;
};
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class SilentManager : public SessionEndRun, public ::testing::WithParamInterface<SilentCase> {
 protected:
  void TearDown() override {
    if (listening_ >= 0) ::close(listening_);
    if (manager.Pid() > 0) ::kill(manager.Pid(), SIGCONT);
    SessionEndRun::TearDown();
  }
  // The address of a socket that takes connections (the system takes them for it) and never
  // reads a byte of them.
  std::string NeverAnswering() {
    const std::string path = (Runtime() / "silent-manager").string();
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    std::strncpy(name.sun_path, path.c_str(), sizeof name.sun_path - 1);
    EXPECT_EQ(::bind(listening_, reinterpret_cast<const sockaddr*>(&name), sizeof name), 0);
    EXPECT_EQ(::listen(listening_, 16), 0);
    return "local/:" + path + ",unix/:" + path;
  }

  int listening_ = -1;
};

TEST_P(SilentManager, HoldsNeitherTheWindowNorTheSignal) {
  std::string address;
  if (GetParam().silence == Silence::NeverAnswers) {
    address = NeverAnswering();
  } else {
    address = manager.Address();
    ASSERT_EQ(::kill(manager.Pid(), SIGSTOP), 0);
  }
  RealProgram& orvenda = Start("Orvenda.exe", {"SESSION_MANAGER=" + address});
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  EXPECT_NE(OpenMainMenu(main), 0u) << Errors();
  EndBySignalWithTheExitsSave(orvenda);
}

INSTANTIATE_TEST_SUITE_P(Managers, SilentManager,
                         ::testing::Values(SilentCase{"NeverAnswers", Silence::NeverAnswers},
                                           SilentCase{"Stopped", Silence::Stopped}),
                         [](const auto& info) { return std::string(info.param.name); });

// A manager stopped while the program starts, that goes on afterwards: the program joins its
// session then, and its logout ends the program with the exit's save.
TEST_F(SessionEndRun, AManagerThatAnswersLateIsJoinedWhenItAnswers) {
  ASSERT_EQ(::kill(manager.Pid(), SIGSTOP), 0);
  RealProgram& orvenda = StartInSession();
  ASSERT_NE(desktop->WaitForFocused(kMain), 0u) << Errors();
  ASSERT_EQ(::kill(manager.Pid(), SIGCONT), 0);
  ASSERT_TRUE(InSession({"Orvenda.exe"})) << manager.Transcript() << Errors();
  EXPECT_TRUE(WaitUntil([&] { return !desktop->SessionClientId(desktop->Find(kMain)).empty(); }));

  AgeStoreFiles();
  manager.Send("logout");
  ASSERT_TRUE(orvenda.WaitExit(20s)) << manager.Transcript() << Errors();
  EXPECT_EQ(orvenda.Ending(), "exit 0") << Errors();
  ExpectTheExitsSave();
}

// ---------------------------------------------------------------- a manager gone before the start

// SESSION_MANAGER left from a manager that has gone, as a terminal of an ended session keeps it:
// its socket's file is gone, and its TCP port refuses (a socket of the test's own, bound and never
// listening, holds the port), as xsm publishes both.
class StaleManagerRun : public SessionEndRun {
 protected:
  void SetUp() override {
    SessionEndRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    refusing_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in name{};
    name.sin_family = AF_INET;
    name.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof name;
    ASSERT_EQ(::bind(refusing_, reinterpret_cast<const sockaddr*>(&name), length), 0);
    ASSERT_EQ(::getsockname(refusing_, reinterpret_cast<sockaddr*>(&name), &length), 0);
    stale_ = "local/:" + (Runtime() / "gone-manager").string() +
             ",tcp/127.0.0.1:" + std::to_string(ntohs(name.sin_port));
  }
  void TearDown() override {
    if (refusing_ >= 0) ::close(refusing_);
    SessionEndRun::TearDown();
  }
  // How often standard error says that the program is in no session.
  static size_t SaidOutsideTheSession(const std::string& errors) {
    size_t said = 0;
    for (size_t at = errors.find("no session manager"); at != std::string::npos;
         at = errors.find("no session manager", at + 1))
      ++said;
    return said;
  }

  std::string stale_;

 private:
  int refusing_ = -1;
};

// A live manager behind the stale addresses: the program joins its session, and so does a
// companion started from its menu, which inherits the variable; a logout ends both.
TEST_F(StaleManagerRun, TheManagerBehindThemIsJoined) {
  RealProgram& orvenda =
      Start("Orvenda.exe", {"SESSION_MANAGER=" + stale_ + "," + manager.Address()});
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  const Window menu = OpenMainMenu(main);
  ASSERT_NE(menu, 0u) << Errors();
  ASSERT_TRUE(ClickMenuRow(menu, 2));  // Velmora
  ASSERT_NE(desktop->WaitForFocused(kVelmora), 0u) << Errors();
  ASSERT_TRUE(InSession({"Orvenda.exe", "Velmora.exe"})) << manager.Transcript() << Errors();
  EXPECT_EQ(SaidOutsideTheSession(Errors()), 0u) << Errors();

  AgeStoreFiles();
  manager.Send("logout");
  ASSERT_TRUE(orvenda.WaitExit(20s)) << manager.Transcript() << Errors();
  EXPECT_EQ(orvenda.Ending(), "exit 0") << Errors();
  ExpectTheExitsSave();
  EXPECT_TRUE(WaitUntil([&] { return manager.Clients("closed").size() == 2; }))
      << manager.Transcript();
}

// The stale addresses alone: the program starts outside any session, says so once, and works as
// ever; its own end saves as always.
TEST_F(StaleManagerRun, AloneTheyLeaveTheProgramOutsideAnySession) {
  RealProgram& orvenda = Start("Orvenda.exe", {"SESSION_MANAGER=" + stale_});
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  ASSERT_TRUE(orvenda.WaitFor("no session manager at " + stale_ + ": ", 60s)) << Errors();
  EXPECT_EQ(SaidOutsideTheSession(orvenda.Errors()), 1u) << orvenda.Errors();
  EXPECT_NE(OpenMainMenu(main), 0u) << Errors();
  EndBySignalWithTheExitsSave(orvenda);
}

// ---------------------------------------------------------------- a signal early in the start

// SIGTERM while the program waits for the X server's first answer, before any window or any of
// Qt's own is made: once the server answers, the program ends by itself, as a signal between the
// steps of its start ends it, the main program with the exit's save.
class EarlySignal : public SessionFolderRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(EarlySignal, EndsTheProgramByItself) {
  DisplayInFront held(desktop->DisplayName(), true);
  ASSERT_FALSE(held.Name().empty()) << "no display could be put in front of the server";
  AgeStoreFiles();
  RealProgram& program = Start(GetParam(), {"DISPLAY=" + held.Name()});
  ASSERT_TRUE(WaitUntil([&] { return held.Connections() > 0 || !program.Running(); })) << Errors();
  program.Signal(SIGTERM);
  held.Release();
  ASSERT_TRUE(program.WaitExit(30s)) << Errors();
  EXPECT_EQ(program.Ending(), "exit 0") << Errors();
  if (std::string(GetParam()) == "Orvenda.exe") ExpectTheExitsSave();
}

INSTANTIATE_TEST_SUITE_P(Programs, EarlySignal,
                         ::testing::Values("Orvenda.exe", "Velmora.exe", "Tindrel.exe"),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, std::strlen(info.param) - 4);
                         });

}  // namespace
}  // namespace orvenda::test
