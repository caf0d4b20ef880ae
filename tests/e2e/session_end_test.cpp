// The end of the session as a Linux desktop brings it: a logout through the X session manager
// (XSMP: a save that shuts the session down, then Die, or Die alone), a logout that is cancelled
// after the save, the manager going away, a signal, and the X server going away. The real programs
// on Xvfb with openbox, in every state a person may leave them in, against a small session manager
// of the tests' own (test_session_manager.cpp).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "display_in_front.h"
#include "real_program.h"
#include "session_run.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

// ---------------------------------------------------------------- a logout in every state

enum class Ending { Logout, DieOnly, CancelledThenDie };

struct LogoutCase {
  const char* name;
  State state;
  Ending ending;
};
void PrintTo(const LogoutCase& c, std::ostream* os) { *os << c.name; }

class LogoutRun : public SessionEndRun, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(LogoutRun, EveryProgramEndsWithTheExitsSave) {
  const LogoutCase& c = GetParam();
  Prepare(c.state);
  RealProgram& orvenda = StartInSession();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  // The companions, each of them in the session too.
  RealProgram& velmora = StartInSession("Velmora.exe");
  ASSERT_NE(desktop->WaitForFocused(kVelmora), 0u) << Errors();
  RealProgram& tindrel = StartInSession("Tindrel.exe");
  ASSERT_NE(desktop->WaitForFocused(kTindrel), 0u) << Errors();
  ASSERT_TRUE(ClickIn(main, 200, Px(6960) + 8));  // the status line: the main window is active
  ASSERT_TRUE(desktop->WaitFocused(main));
  Enter(c.state, main);
  if (HasFatalFailure()) return;
  const bool nothingOpen = c.state == State::MainWindow || c.state == State::MiniMode;
  const Window open = nothingOpen ? 0 : desktop->Active();
  ASSERT_TRUE(InSession({"Orvenda.exe", "Velmora.exe", "Tindrel.exe"})) << manager.Transcript();
  ASSERT_EQ(Flag(kRunning), "1");
  AgeStoreFiles();

  if (c.ending == Ending::CancelledThenDie) {
    manager.Send("cancel");
    ASSERT_TRUE(WaitUntil([&] { return manager.Has("cancelled"); })) << manager.Transcript();
    // The session goes on: every program still runs, in the session, as it was left.
    for (RealProgram* p : {&orvenda, &velmora, &tindrel}) EXPECT_TRUE(p->Running()) << p->Name();
    EXPECT_TRUE(manager.Clients("(closed|gone)").empty()) << manager.Transcript();
    EXPECT_EQ(Flag(kRunning), "1");
    // Each still shows its windows and answers: the window manager's ping comes back.
    for (RealProgram* p : {&orvenda, &velmora, &tindrel}) {
      const Window w = desktop->FirstOf(p->Pid());
      EXPECT_NE(w, 0u) << p->Name();
      EXPECT_TRUE(w && desktop->Ping(w)) << p->Name();
    }
    AnswerAfterTheCancel(c.state, main, open);
    if (HasFatalFailure()) return;
  }
  manager.Send(c.ending == Ending::Logout ? "logout" : "die");

  ASSERT_TRUE(orvenda.WaitExit(20s)) << "the logout waits for Orvenda\n"
                                     << manager.Transcript() << Errors();
  EXPECT_EQ(orvenda.Ending(), "exit 0") << Errors();
  ExpectTheExitsSave();
  // The mini settings' colour went one step further after a cancelled logout.
  const bool furtherRed =
      c.state == State::MiniSettingsColour && c.ending == Ending::CancelledThenDie;
  EXPECT_EQ(Items("value.zor")[kBackgroundRedLine],
            furtherRed ? "102" : BackgroundRedAtTheEnd(c.state));
  // Each companion ends too, and every client has left the session.
  EXPECT_TRUE(WaitUntil([&] { return manager.Clients("closed").size() == 3; }))
      << manager.Transcript();
  const auto pids = ClientProcesses();
  EXPECT_EQ(pids.size(), 3u) << manager.Transcript();
  for (pid_t pid : pids) EXPECT_TRUE(WaitUntil([&] { return Ended(pid); })) << pid;
  // Nobody was asked anything, and each save was answered as done.
  EXPECT_TRUE(manager.Clients("interact-request").empty()) << manager.Transcript();
  if (c.ending != Ending::DieOnly) {
    EXPECT_EQ(manager.Clients("save-done 1").size(), 3u) << manager.Transcript();
  }
  if (c.ending == Ending::Logout) {
    EXPECT_TRUE(manager.Has("die-sent")) << manager.Transcript();
  }
}

std::vector<LogoutCase> LogoutCases() {
  const std::pair<const char*, State> states[] = {
      {"MainWindow", State::MainWindow},
      {"MiniMode", State::MiniMode},
      {"MiniSettingsColour", State::MiniSettingsColour},
      {"UninstallQuestion", State::UninstallQuestion},
      {"ReadOnlyWarning", State::ReadOnlyWarning},
      {"CourseEditor", State::CourseEditor},
      {"AboutBox", State::AboutBox},
      {"CountdownSettings", State::CountdownSettings},
      {"FileDialog", State::FileDialog},
  };
  const std::pair<const char*, Ending> endings[] = {{"Logout", Ending::Logout},
                                                    {"DieOnly", Ending::DieOnly},
                                                    {"CancelledThenDie", Ending::CancelledThenDie}};
  static std::vector<std::string> names;
  std::vector<LogoutCase> cases;
  names.reserve(std::size(states) * std::size(endings));
  for (const auto& [name, state] : states)
    for (const auto& [how, ending] : endings) {
      names.push_back(std::string(name) + how);
      cases.push_back({names.back().c_str(), state, ending});
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(States, LogoutRun, ::testing::ValuesIn(LogoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the session's other turns

// Velmora and Tindrel started from the main menu belong to the session of the program that
// started them, and end with it. The windows of each program name its own client of the session,
// as the window manager and the session manager find them.
TEST_F(SessionEndRun, CompanionsStartedFromTheMenuEndWithTheSession) {
  RealProgram& orvenda = StartInSession();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  for (const auto& [row, title] : {std::pair{2, kVelmora}, std::pair{10, kTindrel}}) {
    ASSERT_TRUE(ClickIn(main, 200, Px(6960) + 8));
    ASSERT_TRUE(desktop->WaitFocused(main));
    const Window menu = OpenMainMenu(main);
    ASSERT_NE(menu, 0u) << Errors();
    ASSERT_TRUE(ClickMenuRow(menu, row));
    ASSERT_NE(desktop->WaitForFocused(title), 0u) << Errors();
  }
  ASSERT_TRUE(InSession({"Orvenda.exe", "Velmora.exe", "Tindrel.exe"})) << manager.Transcript();
  std::set<std::string> registered, named;
  const std::regex pattern("client [0-9]+ registered (.+)");
  std::smatch m;
  for (const std::string& line : manager.Lines())
    if (std::regex_match(line, m, pattern)) registered.insert(m[1]);
  // A program names its client on its windows once the manager has answered it.
  for (const char* title : {kMain, kVelmora, kTindrel}) {
    std::string id;
    WaitUntil([&] { return !(id = desktop->SessionClientId(desktop->Find(title))).empty(); });
    EXPECT_EQ(registered.count(id), 1u) << title << ": \"" << id << "\"\n" << manager.Transcript();
    named.insert(id);
  }
  EXPECT_EQ(named.size(), 3u);

  manager.Send("logout");

  ASSERT_TRUE(orvenda.WaitExit(20s)) << manager.Transcript() << Errors();
  EXPECT_EQ(orvenda.Ending(), "exit 0") << Errors();
  EXPECT_TRUE(WaitUntil([&] { return manager.Clients("closed").size() == 3; }))
      << manager.Transcript();
  for (pid_t pid : ClientProcesses()) EXPECT_TRUE(WaitUntil([&] { return Ended(pid); })) << pid;
}

// A save of the session that does not shut it down (a checkpoint) is answered and ends nothing.
// The programs ask not to be started again by the next session.
TEST_F(SessionEndRun, ACheckpointIsAnsweredAndTheProgramGoesOn) {
  RealProgram& orvenda = StartInSession();
  ASSERT_NE(desktop->WaitForFocused(kMain), 0u) << Errors();
  ASSERT_TRUE(InSession({"Orvenda.exe"})) << manager.Transcript();
  EXPECT_FALSE(manager.Clients("restart-style 3").empty()) << manager.Transcript();  // never

  manager.Send("checkpoint");
  ASSERT_TRUE(WaitUntil([&] { return manager.Has("saved"); })) << manager.Transcript();

  EXPECT_EQ(manager.Clients("save-done 1").size(), 1u) << manager.Transcript();
  EXPECT_TRUE(orvenda.Running());
  EXPECT_EQ(Flag(kRunning), "1");
  EXPECT_NE(desktop->Find(kMain), 0u);
}

// A manager that goes away ends no program, also when it goes right after it asked for the
// shutdown's save (the answer meets a closed connection, and no Die ever comes): the program goes
// on outside the session, and its own end later saves as always.
struct GoneManagerCase {
  const char* name;
  const char* command;
};
void PrintTo(const GoneManagerCase& c, std::ostream* os) { *os << c.name; }

class GoneManager : public SessionEndRun, public ::testing::WithParamInterface<GoneManagerCase> {};

TEST_P(GoneManager, EndsNoProgram) {
  RealProgram& orvenda = StartInSession();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  ASSERT_TRUE(InSession({"Orvenda.exe"})) << manager.Transcript();

  manager.Send(GetParam().command);
  ASSERT_TRUE(orvenda.WaitFor("the session manager's connection broke", 20s)) << Errors();
  EXPECT_TRUE(orvenda.Running()) << orvenda.Ending() << Errors();
  EXPECT_EQ(Flag(kRunning), "1");
  // It still answers the person: the main menu opens.
  EXPECT_NE(OpenMainMenu(main), 0u) << Errors();
  EndBySignalWithTheExitsSave(orvenda);
}

INSTANTIATE_TEST_SUITE_P(Ways, GoneManager,
                         ::testing::Values(GoneManagerCase{"AtOnce", "exit"},
                                           GoneManagerCase{"AfterAskingForTheSave", "ask-and-go"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the X server going away

// How the X server goes: it ends, or it stops taking what the program writes first (the program
// writes into a connection whose other end is gone before it reads of the loss).
enum class Loss { ServerEnds, WriteFirst };

// Every file an end writes, compared byte for byte with what the end by a signal writes from the
// same state. Chinese text stands wherever a person's own text goes in each file, so that every
// file's bytes show what the end wrote.
class WrittenAsBySignalRun : public SessionEndRun {
 protected:
  void PutChineseInEveryFile() {
    SetItem("class1.dat", 0, "最需数学");
    SetItem("class2.dat", 0, "语文（实验楼）");
    SetItem("12text.dll", 44, "我的课程表");  // the timetable's name
    SetItem("12text.dll", 45, "磁盘空间：充足");
    SetItem("12text.dll", 46, "内存：够用");
    SetItem("critical.bin", 37, "备注：第一学期");  // past the flags
    for (const char* weeks : {"zordz1.dat", "zordz2.dat", "zorsz1.dat", "zorsz2.dat"})
      SetItem(weeks, 35, "第十八周");
  }
  std::map<std::string, std::string> WrittenFiles() {
    std::map<std::string, std::string> files;
    for (const char* file : kWrittenFiles)
      files[file] = ReadAll(folder.File(std::string("\\") + file));
    return files;
  }
  void PutBack(const std::map<std::string, std::string>& files) {
    for (const auto& [file, bytes] : files) WriteAll(folder.File("\\" + file), bytes);
  }
  // Starts the main program and brings it into the state; nullptr when that failed.
  RealProgram* StartIn(State state, const std::vector<std::string>& environment = {}) {
    RealProgram& orvenda = Start("Orvenda.exe", environment);
    const Window main = desktop->WaitForFocused(kMain);
    EXPECT_NE(main, 0u) << Errors();
    if (!main) return nullptr;
    Enter(state, main);
    return HasFatalFailure() ? nullptr : &orvenda;
  }
  // The program started in the state and ended by SIGTERM: the files as that end writes them.
  // The files are then put back as they were, and the next start is on a new desktop.
  void EndBySignal(State state) {
    Prepare(state);
    PutChineseInEveryFile();
    const auto before = WrittenFiles();

    RealProgram* bySignal = StartIn(state);
    ASSERT_NE(bySignal, nullptr);
    bySignal->Signal(SIGTERM);
    ASSERT_TRUE(bySignal->WaitExit(20s)) << Errors();
    EXPECT_EQ(bySignal->Ending(), "exit 0") << Errors();
    bySignal_ = WrittenFiles();
    // The signal's end wrote the end's flags and kept every text.
    EXPECT_EQ(Flag(kRunning), "0");
    EXPECT_EQ(Flag(kMiniSettingsOpen), "0");
    EXPECT_EQ(Items("value.zor")[kBackgroundRedLine], BackgroundRedAtTheEnd(state));
    EXPECT_EQ(Items("class1.dat")[0], "最需数学");
    EXPECT_EQ(Items("12text.dll")[45], "磁盘空间：充足");

    PutBack(before);
    NewDesktop();
  }
  void ExpectWrittenAsBySignal() {
    const auto written = WrittenFiles();
    for (const char* file : kWrittenFiles)
      EXPECT_EQ(written.at(file), bySignal_.at(file)) << file << " differs from the signal's end";
  }

 private:
  std::map<std::string, std::string> bySignal_;
};

// The X server goes away under the main program in the session: no window can close any more, and
// the process ends with status 1, but every file is written byte for byte as the end by a signal
// writes it from the same state, and the program leaves the session as at any other end, closing
// its connection to the manager.
struct LostDisplayCase {
  const char* name;
  State state;
  Loss loss;
};
void PrintTo(const LostDisplayCase& c, std::ostream* os) { *os << c.name; }

class TheXServerGoingAway : public WrittenAsBySignalRun,
                            public ::testing::WithParamInterface<LostDisplayCase> {};

TEST_P(TheXServerGoingAway, WritesEveryFileAsTheEndByASignal) {
  const State state = GetParam().state;
  EndBySignal(state);
  if (HasFatalFailure()) return;

  // The same start, the same state, in the session, on a desktop whose X server then goes away.
  const std::string inSession = "SESSION_MANAGER=" + manager.Address();
  RealProgram* byLoss = nullptr;
  if (GetParam().loss == Loss::ServerEnds) {
    byLoss = StartIn(state, {inSession});
    ASSERT_NE(byLoss, nullptr);
    ASSERT_TRUE(InSession({"Orvenda.exe"})) << manager.Transcript();
    desktop->EndServer();
    ASSERT_TRUE(byLoss->WaitExit(20s)) << Errors();
  } else {
    DisplayInFront inFront(desktop->DisplayName());
    ASSERT_FALSE(inFront.Name().empty()) << "no display could be put in front of the server";
    byLoss = StartIn(state, {"DISPLAY=" + inFront.Name(), inSession});
    ASSERT_NE(byLoss, nullptr);
    ASSERT_TRUE(InSession({"Orvenda.exe"})) << manager.Transcript();
    ASSERT_GT(inFront.Connections(), 0u);
    inFront.StopReading();
    // The pointer goes to and fro over the screen: the events it brings wake the program, which
    // draws (and so writes) and reads of the loss.
    int step = 0;
    ASSERT_TRUE(byLoss->WaitExit(20s, [&] {
      ++step;
      desktop->MoveTo(100 + (step % 2) * 400, 100 + (step % 3) * 200);
    })) << Errors();
  }
  EXPECT_EQ(byLoss->Ending(), "exit 1") << Errors();
  EXPECT_NE(byLoss->Errors().find("The X11 connection broke"), std::string::npos) << Errors();
  ExpectWrittenAsBySignal();
  ASSERT_TRUE(WaitUntil([&] { return !manager.Clients("(closed|gone)").empty(); }))
      << manager.Transcript();
  EXPECT_EQ(manager.Clients("closed").size(), 1u) << manager.Transcript();
}

INSTANTIATE_TEST_SUITE_P(
    States, TheXServerGoingAway,
    ::testing::Values(
        LostDisplayCase{"MainWindow", State::MainWindow, Loss::ServerEnds},
        LostDisplayCase{"MiniSettingsColour", State::MiniSettingsColour, Loss::ServerEnds},
        LostDisplayCase{"ReadOnlyWarning", State::ReadOnlyWarning, Loss::ServerEnds},
        LostDisplayCase{"CourseEditor", State::CourseEditor, Loss::ServerEnds},
        LostDisplayCase{"MainWindowWriteFirst", State::MainWindow, Loss::WriteFirst},
        LostDisplayCase{"MiniSettingsColourWriteFirst", State::MiniSettingsColour,
                        Loss::WriteFirst},
        LostDisplayCase{"ReadOnlyWarningWriteFirst", State::ReadOnlyWarning, Loss::WriteFirst},
        LostDisplayCase{"CourseEditorWriteFirst", State::CourseEditor, Loss::WriteFirst}),
    [](const auto& info) { return std::string(info.param.name); });

// A logout through the session manager, and a logout cancelled after the save and then Die,
// write every file byte for byte as the end by a signal does from the same state.
struct ManagersEndCase {
  const char* name;
  State state;
  Ending ending;
};
void PrintTo(const ManagersEndCase& c, std::ostream* os) { *os << c.name; }

class TheManagersEnd : public WrittenAsBySignalRun,
                       public ::testing::WithParamInterface<ManagersEndCase> {};

TEST_P(TheManagersEnd, WritesEveryFileAsTheEndByASignal) {
  const ManagersEndCase c = GetParam();
  EndBySignal(c.state);
  if (HasFatalFailure()) return;

  RealProgram* orvenda = StartIn(c.state, {"SESSION_MANAGER=" + manager.Address()});
  ASSERT_NE(orvenda, nullptr);
  ASSERT_TRUE(InSession({"Orvenda.exe"})) << manager.Transcript();
  if (c.ending == Ending::CancelledThenDie) {
    manager.Send("cancel");
    ASSERT_TRUE(WaitUntil([&] { return manager.Has("cancelled"); })) << manager.Transcript();
    EXPECT_TRUE(orvenda->Running());
  }
  manager.Send(c.ending == Ending::Logout ? "logout" : "die");
  ASSERT_TRUE(orvenda->WaitExit(20s)) << manager.Transcript() << Errors();
  EXPECT_EQ(orvenda->Ending(), "exit 0") << Errors();
  ExpectWrittenAsBySignal();
}

INSTANTIATE_TEST_SUITE_P(
    States, TheManagersEnd,
    ::testing::Values(
        ManagersEndCase{"MainWindowLogout", State::MainWindow, Ending::Logout},
        ManagersEndCase{"MiniSettingsColourLogout", State::MiniSettingsColour, Ending::Logout},
        ManagersEndCase{"ReadOnlyWarningLogout", State::ReadOnlyWarning, Ending::Logout},
        ManagersEndCase{"MainWindowCancelledThenDie", State::MainWindow, Ending::CancelledThenDie},
        ManagersEndCase{"MiniSettingsColourCancelledThenDie", State::MiniSettingsColour,
                        Ending::CancelledThenDie}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenda::test
