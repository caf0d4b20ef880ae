// What the runs of a session's end and of joining a session share: the tests' own X session
// manager as a child process, a test's program folder in the state a person may leave the main
// program in, and what the end of the program writes.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "real_program.h"
#include "window_manager_run.h"

namespace orvenda::test {

using namespace std::chrono_literals;

// A program of the tests' own as a child process: commands go to its standard input, what it
// tells comes from its standard output, one line each, kept in order.
class TalkingProgram {
 public:
  explicit TalkingProgram(std::string path, std::vector<std::string> environment = {}) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    char* argv[] = {path.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    reader_ = std::thread([this] { ReadLines(); });
  }
  TalkingProgram(const TalkingProgram&) = delete;
  TalkingProgram& operator=(const TalkingProgram&) = delete;
  ~TalkingProgram() {
    if (input_ >= 0) ::close(input_);  // the tests' programs end when their input does
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (reader_.joinable()) reader_.join();
    if (output_ >= 0) ::close(output_);
  }

  pid_t Pid() const { return pid_; }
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
  bool Has(const std::string& line) {
    const auto lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // How many lines begin so.
  size_t Count(const std::string& start) {
    const auto lines = Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(start); });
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

// The tests' own session manager (test_session_manager.cpp).
class SessionManager : public TalkingProgram {
 public:
  SessionManager() : TalkingProgram(ORV_TEST_SESSION_MANAGER) {
    WaitUntil([&] { return !Address().empty(); }, 30s);
  }

  // The value of SESSION_MANAGER that reaches this manager; empty when it did not start.
  std::string Address() {
    for (const std::string& line : Lines())
      if (line.starts_with("address ")) return line.substr(8);
    return "";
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
inline bool Ended(pid_t pid) {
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

// A test's program folder with the flags of the end's save cleared and mini mode on, so that the
// end's save shows; the states a person may leave the main program in, and what its end writes.
class SessionFolderRun : public WindowManagerFolderRun {
 protected:
  void SetUp() override {
    WindowManagerFolderRun::SetUp();
    if (IsSkipped()) return;
    for (int item = kOverflow; item <= kLastArmed; ++item) SetItem("critical.bin", item, "0");
    SetItem("critical.bin", kMiniActive, "1");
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
};

// The same against the tests' own session manager.
class SessionEndRun : public SessionFolderRun {
 protected:
  void SetUp() override {
    SessionFolderRun::SetUp();
    if (IsSkipped()) return;
    ASSERT_FALSE(manager.Address().empty()) << "the session manager did not start";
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

  SessionManager manager;
};

}  // namespace orvenda::test
