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

#include "real_program.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

using namespace std::chrono_literals;

// The session manager as a child process: commands go to its standard input, what it tells of
// its clients comes from its standard output, one line each, kept in order.
class SessionManager {
 public:
  SessionManager() {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::string path = ORV_TEST_SESSION_MANAGER;
    char* argv[] = {path.data(), nullptr};
    char* envp[] = {nullptr};
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    reader_ = std::thread([this] { ReadLines(); });
    WaitUntil([&] { return !Address().empty(); }, 30s);
  }
  ~SessionManager() {
    if (input_ >= 0) ::close(input_);  // the manager ends when its input does
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (reader_.joinable()) reader_.join();
    if (output_ >= 0) ::close(output_);
  }

  // The value of SESSION_MANAGER that reaches this manager; empty when it did not start.
  std::string Address() {
    for (const std::string& line : Lines())
      if (line.starts_with("address ")) return line.substr(8);
    return "";
  }
  void Send(const std::string& command) {
    const std::string line = command + "\n";
    (void)!::write(input_, line.data(), line.size());
  }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::string Transcript() {
    std::string all;
    for (const std::string& line : Lines()) all += "  " + line + "\n";
    return all;
  }
  // The clients (by number) of which a line matching "client <n> <what>" was told.
  std::set<int> Clients(const std::string& what) {
    std::set<int> found;
    const std::regex pattern("client ([0-9]+) " + what);
    std::smatch m;
    for (const std::string& line : Lines())
      if (std::regex_match(line, m, pattern)) found.insert(std::stoi(m[1]));
    return found;
  }
  bool Has(const std::string& line) {
    const auto lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  void ReadLines() {
    std::string pending;
    char buf[512];
    for (ssize_t n; (n = ::read(output_, buf, sizeof buf)) > 0;) {
      pending.append(buf, n);
      for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
        std::lock_guard lock(mutex_);
        lines_.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
      }
    }
  }

  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

constexpr const char* kVelmora = "Velmora";
constexpr const char* kTindrel = "Orvenda--帮助";
constexpr const char* kCourseEditor = "Orvenda--课程属性";
constexpr const char* kAbout = "关于Orvenda";
constexpr const char* kCountdowns = "Orvenda--倒计时设置";
constexpr const char* kFileDialog = "打开";
constexpr const char* kLogin = "Orvenda--管理员登录";
// critical.bin's items: running, the week-overflow rule and the six re-arm flags, modify mode,
// the mini window's own colours and picture, mini mode active, the mini settings open.
constexpr int kRunning = 6, kOverflow = 10, kLastArmed = 16, kModifyMode = 18, kMiniPicture = 24,
              kMiniDefaultColours = 25, kMiniActive = 30, kMiniSettingsOpen = 31;
constexpr const char* kStoreFiles[] = {"class1.dat", "critical.bin", "12text.dll", "class2.dat",
                                       "zordz1.dat", "zordz2.dat",   "zorsz1.dat", "zorsz2.dat"};
// Every file the main program writes: the store, the mini window's colours, the menus' names.
constexpr const char* kWrittenFiles[] = {"class1.dat", "critical.bin", "12text.dll", "class2.dat",
                                         "zordz1.dat", "zordz2.dat",   "zorsz1.dat", "zorsz2.dat",
                                         "value.zor",  "menu.dll"};
// value.zor as the runs start it: every component 100, and a line of the person's own after the
// twelve. Its line 3 is the red of the mini window's background, the colour the mini settings
// first show; one step of the red scroll bar's right arrow makes it 101.
constexpr int kBackgroundRedLine = 3;

// Whether a process has ended (gone, or a zombie nobody has reaped yet).
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// Where the person left the main program when the session ends.
enum class State {
  MainWindow,
  MiniMode,
  MiniSettingsColour,  // the mini settings open, the background's red one step up
  UninstallQuestion,   // a Yes/No box
  ReadOnlyWarning,     // an OK/Cancel box
  CourseEditor,
  AboutBox,
  CountdownSettings,
  FileDialog,  // the mini settings' picture dialog
};

class SessionEndRun : public WindowManagerFolderRun {
 protected:
  void SetUp() override {
    WindowManagerFolderRun::SetUp();
    if (IsSkipped()) return;
    ASSERT_FALSE(manager.Address().empty()) << "the session manager did not start";
    for (int item = kOverflow; item <= kLastArmed; ++item) SetItem("critical.bin", item, "0");
    SetItem("critical.bin", kMiniActive, "1");
  }

  // A program of the folder in the manager's session.
  RealProgram& StartInSession(const std::string& exe = "Orvenda.exe") {
    return Start(exe, {"SESSION_MANAGER=" + manager.Address()});
  }
  // The clients registered with the manager: the number of each whose program is `exe`.
  std::set<int> ClientsOf(const std::string& exe) {
    return manager.Clients("program .*/" + std::regex_replace(exe, std::regex("\\."), "\\.") + "$");
  }
  // Waits until every one of the programs has registered and told the manager its name.
  bool InSession(const std::vector<std::string>& exes) {
    return WaitUntil([&] {
      return std::all_of(exes.begin(), exes.end(),
                         [&](const std::string& exe) { return !ClientsOf(exe).empty(); });
    });
  }
  // The processes of the clients, by the process id each told the manager.
  std::vector<pid_t> ClientProcesses() {
    std::vector<pid_t> pids;
    const std::regex pattern("client [0-9]+ pid ([0-9]+)");
    std::smatch m;
    for (const std::string& line : manager.Lines())
      if (std::regex_match(line, m, pattern)) pids.push_back(std::stoi(m[1]));
    return pids;
  }

  // Every store file is given a time long past, so that a rewrite shows.
  void AgeStoreFiles() {
    for (const char* file : kStoreFiles)
      std::filesystem::last_write_time(folder.File(std::string("\\") + file),
                                       std::filesystem::file_time_type::clock::now() - 24h);
  }
  std::vector<std::string> StoreFilesNotRewritten() {
    std::vector<std::string> old;
    const auto since = std::filesystem::file_time_type::clock::now() - 1h;
    for (const char* file : kStoreFiles)
      if (std::filesystem::last_write_time(folder.File(std::string("\\") + file)) < since)
        old.push_back(file);
    return old;
  }
  // The store as the end of the program writes it.
  void ExpectTheExitsSave() {
    EXPECT_EQ(Flag(kRunning), "0");
    for (int item = kOverflow; item <= kLastArmed; ++item) EXPECT_EQ(Flag(item), "1") << item;
    EXPECT_EQ(Flag(kMiniActive), "0");
    EXPECT_EQ(Flag(kMiniSettingsOpen), "0");
    EXPECT_EQ(StoreFilesNotRewritten(), std::vector<std::string>{});
  }

  // The program ends by SIGTERM, outside any session, with the exit's save as ever.
  void EndBySignalWithTheExitsSave(RealProgram& program) {
    AgeStoreFiles();
    program.Signal(SIGTERM);
    ASSERT_TRUE(program.WaitExit(20s)) << Errors();
    EXPECT_EQ(program.Ending(), "exit 0") << Errors();
    ExpectTheExitsSave();
  }

  // The settings a state needs, before the program starts.
  void Prepare(State state) {
    SetItem("critical.bin", kModifyMode, state == State::ReadOnlyWarning ? "0" : "1");
    // Own colours; with a picture, the picture button of the mini settings is enabled, without
    // one the background's colour can be changed.
    SetItem("critical.bin", kMiniDefaultColours, "0");
    SetItem("critical.bin", kMiniPicture, state == State::MiniSettingsColour ? "0" : "1");
    std::vector<std::string> colours(12, "100");
    colours.push_back("我的颜色");
    desktop::WriteLineList(folder.File("\\value.zor"), colours);
  }
  // Brings the main program, started with its main window focused, into the state.
  void Enter(State state, Window main) {
    const auto fromMenu = [&](int row, const char* title) {
      const Window menu = OpenMainMenu(main);
      ASSERT_NE(menu, 0u) << Errors();
      ASSERT_TRUE(ClickMenuRow(menu, row)) << Errors();
      if (title) {
        ASSERT_NE(desktop->WaitForFocused(title), 0u) << Errors();
      }
    };
    const auto miniSettings = [&] {
      fromMenu(6, nullptr);
      const Window mini = desktop->WaitFor(kMini);
      EXPECT_NE(mini, 0u) << Errors();
      const Window settings = mini ? OpenMiniSettings(mini) : 0;
      EXPECT_NE(settings, 0u) << Errors();
      return settings;
    };
    switch (state) {
      case State::MainWindow:
        break;
      case State::MiniMode:
        fromMenu(6, nullptr);
        ASSERT_NE(desktop->WaitFor(kMini), 0u) << Errors();
        break;
      case State::MiniSettingsColour: {
        const Window settings = miniSettings();
        ASSERT_NE(settings, 0u);
        ASSERT_TRUE(ClickRedUp(settings));
        break;
      }
      case State::UninstallQuestion:
        fromMenu(11, nullptr);
        ASSERT_NE(WaitForBox({main}), 0u) << "no box\n" << Errors();
        break;
      case State::ReadOnlyWarning:
        ASSERT_TRUE(ClickIn(main, Px(3480 + 487), Px(2280 + 127)));  // Monday "1--2"
        ASSERT_NE(WaitForBox({main}), 0u) << "no box\n" << Errors();
        break;
      case State::CourseEditor:
        fromMenu(5, kCourseEditor);
        break;
      case State::AboutBox:
        fromMenu(9, kAbout);
        break;
      case State::CountdownSettings:
        fromMenu(3, kCountdowns);
        break;
      case State::FileDialog: {
        const Window settings = miniSettings();
        ASSERT_NE(settings, 0u);
        // The picture button, in the colour frame.
        ASSERT_TRUE(ClickIn(settings, Px(240 + 3480) + 12, Px(240 + 2280) + 12));
        ASSERT_NE(desktop->WaitForFocused(kFileDialog), 0u) << Errors();
        break;
      }
    }
  }
  // One step up of the red of the mini window's background: the right arrow of the red scroll bar
  // in the mini settings' colour frame.
  bool ClickRedUp(Window settings) {
    return ClickIn(settings, Px(240 + 1200 + 2655) - 6, Px(240 + 1200) + 8);
  }
  // The person answers Yes to the uninstall question, a box of the main program: the program goes
  // on to the uninstaller, which is not there, and says so in a box of its own, which the person
  // closes.
  void AnswerYes(Window question, Window main) {
    ASSERT_TRUE(desktop->ChordIn(question, XK_Alt_L, XK_y)) << Errors();
    const Window missing = WaitForBox({main, question});
    ASSERT_NE(missing, 0u) << "Yes was not taken\n" << Errors();
    EXPECT_TRUE(WaitUntil([&] { return !Managed(question); }));
    ASSERT_TRUE(desktop->KeyIn(missing, XK_Return)) << Errors();
    EXPECT_TRUE(WaitUntil([&] { return !Managed(missing); }));
  }
  // After a logout that was cancelled, the person answers what they left open (`open`: the box,
  // dialog or window that had the focus; 0 in the main window and in mini mode): it is still there
  // and focused as it was, takes their answer, and the answer does what it does at any time. A box
  // they open afterwards waits for them too: nobody answers for the person once the session goes
  // on.
  void AnswerAfterTheCancel(State state, Window main, Window open) {
    if (open) {
      ASSERT_TRUE(Managed(open)) << "the cancelled logout closed " << desktop->Name(open) << "\n"
                                 << Errors();
      ASSERT_TRUE(desktop->WaitFocused(open)) << Errors();
    }
    switch (state) {
      case State::MainWindow:
        break;
      case State::MiniMode:
      case State::MiniSettingsColour:
        if (state == State::MiniSettingsColour) {
          // Another step of the red, and OK: value.zor holds it at once.
          ASSERT_TRUE(ClickRedUp(open));
          ASSERT_TRUE(ClickIn(open, Px(6360 + 547), Px(3120 + 187)));
          EXPECT_TRUE(WaitUntil([&] { return Items("value.zor")[kBackgroundRedLine] == "102"; }))
              << Errors();
        }
        ASSERT_TRUE(LeaveMiniMode(desktop->Find(kMini))) << Errors();
        main = desktop->WaitFor(kMain);
        ASSERT_NE(main, 0u) << Errors();
        break;
      case State::UninstallQuestion:
        AnswerYes(open, main);
        return;
      case State::ReadOnlyWarning:
        // From Cancel, the box's default, to OK, which offers the login.
        ASSERT_TRUE(desktop->KeyIn(open, XK_Tab));
        ASSERT_TRUE(desktop->KeyIn(open, XK_space));
        EXPECT_NE(desktop->WaitForFocused(kLogin), 0u) << Errors();
        return;
      case State::CourseEditor:
        // Apply stores the week-overflow rule at once; Close closes the editor.
        ASSERT_TRUE(ClickIn(open, Px(6480 + 427), Px(3120 + 187)));
        EXPECT_TRUE(WaitUntil([&] { return Flag(kOverflow) == "1"; })) << Errors();
        ASSERT_TRUE(ClickIn(open, Px(5280 + 427), Px(3120 + 187)));
        break;
      case State::AboutBox:
        ASSERT_TRUE(ClickIn(open, Px(5160 + 607), Px(4320 + 187)));  // Close
        break;
      case State::CountdownSettings:
        ASSERT_TRUE(ClickIn(open, Px(6360 + 487), Px(3360 + 187)));  // Cancel
        break;
      case State::FileDialog:
        // Escape cancels the dialog, and the mini settings have the focus again.
        ASSERT_TRUE(desktop->KeyIn(open, XK_Escape));
        EXPECT_TRUE(WaitUntil([&] { return !Managed(open); })) << Errors();
        EXPECT_NE(desktop->WaitForFocused(kMiniSettings), 0u) << Errors();
        return;
    }
    if (open) {
      EXPECT_TRUE(WaitUntil([&] { return !Managed(open); })) << Errors();
    }
    const Window menu = OpenMainMenu(main);
    ASSERT_NE(menu, 0u) << Errors();
    ASSERT_TRUE(ClickMenuRow(menu, 11)) << Errors();  // the uninstall item
    const Window question = WaitForBox({main});
    ASSERT_NE(question, 0u) << "the uninstall question did not wait for the person\n" << Errors();
    AnswerYes(question, main);
  }
  // What the state leaves in value.zor at the end: the colour changed in the mini settings.
  std::string BackgroundRedAtTheEnd(State state) {
    return state == State::MiniSettingsColour ? "101" : "100";
  }

  SessionManager manager;
};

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
  for (const char* title : {kMain, kVelmora, kTindrel}) {
    const std::string id = desktop->SessionClientId(desktop->Find(title));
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
  EXPECT_EQ(SaidOutsideTheSession(orvenda.Errors()), 1u) << orvenda.Errors();
  EXPECT_NE(orvenda.Errors().find("no session manager at " + stale_ +
                                  ": none of its addresses answers\n"),
            std::string::npos)
      << orvenda.Errors();
  EXPECT_NE(OpenMainMenu(main), 0u) << Errors();
  EndBySignalWithTheExitsSave(orvenda);
}

// ---------------------------------------------------------------- the X server going away

// A display of its own in front of an X server: every connection a program opens to it is passed
// on to the server, both ways, until StopReading(). From then on nothing the programs write is
// taken (the reading side is shut), so their next write fails as a write to a server that has gone
// does, while what the server sends still comes through and wakes them.
class DisplayInFront {
 public:
  explicit DisplayInFront(const std::string& serverDisplay)
      : server_("/tmp/.X11-unix/X" + serverDisplay.substr(1)) {
    // A display number no server holds: its lock file is made here, as an X server makes it.
    for (int n = 200; n < 1000 && listening_ < 0; ++n) {
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
      if (fd < 0) continue;
      char pid[16];
      std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(::getpid()));
      const bool locked = ::write(fd, pid, 11) == 11;
      ::close(fd);
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
      const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (locked && s >= 0 && To(::bind, s, path) && ::listen(s, 8) == 0) {
        listening_ = s;
        lock_ = lock;
        socket_ = path;
        name_ = ":" + std::to_string(n);
      } else {
        if (s >= 0) ::close(s);
        ::unlink(lock.c_str());
      }
    }
    if (listening_ >= 0) accepting_ = std::thread([this] { Accept(); });
  }
  DisplayInFront(const DisplayInFront&) = delete;
  DisplayInFront& operator=(const DisplayInFront&) = delete;
  ~DisplayInFront() {
    if (listening_ >= 0) ::shutdown(listening_, SHUT_RDWR);
    if (accepting_.joinable()) accepting_.join();
    {
      std::lock_guard<std::mutex> hold(mutex_);
      for (const auto& [client, server] : connections_) {
        ::shutdown(client, SHUT_RDWR);
        ::shutdown(server, SHUT_RDWR);
      }
    }
    for (std::thread& t : passing_) t.join();
    for (const auto& [client, server] : connections_) {
      ::close(client);
      ::close(server);
    }
    if (listening_ >= 0) {
      ::close(listening_);
      ::unlink(socket_.c_str());
      ::unlink(lock_.c_str());
    }
  }

  // The display's name, as DISPLAY takes it; empty when none could be made.
  const std::string& Name() const { return name_; }
  // How many connections the programs have opened to it.
  size_t Connections() {
    std::lock_guard<std::mutex> hold(mutex_);
    return connections_.size();
  }
  void StopReading() {
    std::lock_guard<std::mutex> hold(mutex_);
    stopped_ = true;
    for (const auto& [client, server] : connections_) ::shutdown(client, SHUT_RD);
  }

 private:
  // A socket's bind or connect to the socket file at `path`; whether it succeeded.
  static bool To(int (*call)(int, const sockaddr*, socklen_t), int s, const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return call(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  void Accept() {
    for (;;) {
      const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (server < 0 || !To(::connect, server, server_)) {
        ::close(client);
        if (server >= 0) ::close(server);
        continue;
      }
      std::lock_guard<std::mutex> hold(mutex_);
      connections_.emplace_back(client, server);
      if (stopped_) ::shutdown(client, SHUT_RD);
      // Once the program's side is read no more, nothing more goes to the server, and the server
      // is not told either: it goes on sending.
      passing_.emplace_back([client, server] { Pass(client, server); });
      passing_.emplace_back([client, server] { Pass(server, client); });
    }
  }
  // Passes bytes on, with the files sent along with them (a shared memory segment's).
  static void Pass(int from, int to) {
    char buffer[65536];
    alignas(cmsghdr) char files[CMSG_SPACE(16 * sizeof(int))];
    for (;;) {
      iovec io{buffer, sizeof buffer};
      msghdr in{};
      in.msg_iov = &io;
      in.msg_iovlen = 1;
      in.msg_control = files;
      in.msg_controllen = sizeof files;
      const ssize_t n = ::recvmsg(from, &in, MSG_CMSG_CLOEXEC);
      if (n <= 0) return;
      msghdr out{};
      io.iov_len = static_cast<size_t>(n);
      out.msg_iov = &io;
      out.msg_iovlen = 1;
      if (in.msg_controllen > 0) {
        out.msg_control = files;
        out.msg_controllen = in.msg_controllen;
      }
      const ssize_t w = ::sendmsg(to, &out, MSG_NOSIGNAL);
      for (cmsghdr* c = CMSG_FIRSTHDR(&in); c; c = CMSG_NXTHDR(&in, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
          const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
          for (size_t i = 0; i < count; ++i) ::close(reinterpret_cast<const int*>(CMSG_DATA(c))[i]);
        }
      if (w <= 0) return;
      for (ssize_t done = w; done < n;) {
        const ssize_t more = ::send(to, buffer + done, n - done, MSG_NOSIGNAL);
        if (more <= 0) return;
        done += more;
      }
    }
  }

  std::string server_, lock_, socket_, name_;
  int listening_ = -1;
  std::thread accepting_;
  std::mutex mutex_;
  bool stopped_ = false;
  std::vector<std::pair<int, int>> connections_;
  std::vector<std::thread> passing_;
};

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
