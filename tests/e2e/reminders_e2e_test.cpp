// The real Orvenda.exe with a time reminder due a few seconds after the start, in mini mode with
// the mini window always on top: the alarm window appears, refuses the window manager's close,
// and the store written at the end holds the alarms armed and the mini window's setting as it
// was before the alarm.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "desktop/linelist.h"
#include "desktop/windowdirectory_socket.h"
#include "headless/temp_folder.h"
#include "store/settings_store.h"

using namespace orvenda;

extern char** environ;

namespace {

using namespace std::chrono_literals;

class Program {
 public:
  Program(const std::filesystem::path& folder, const std::filesystem::path& runtime,
          const std::string& clock)
      : err_(runtime / "stderr-reminders") {
    const std::string exe = (folder / "Orvenda.exe").string();
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                    "ORVENDA_UNATTENDED=1",
                                    "ORVENDA_RUNTIME_DIR=" + runtime.string(),
                                    "ORVENDA_CLOCK_START=" + clock,
                                    "XDG_CONFIG_HOME=" + (runtime / "config").string(),
                                    "XDG_RUNTIME_DIR=" + runtime.string(),
                                    "HOME=" + runtime.string()};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    const int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + exe);
  }
  ~Program() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool WaitExit(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return true;
      }
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  void Signal(int sig) { ::kill(pid_, sig); }
  std::string Errors() const {
    std::ifstream in(err_);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path err_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

class RemindersEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
    std::filesystem::create_directory(Runtime());
    std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
  }
  std::filesystem::path Runtime() const { return runtime.Path() / "rt"; }
  std::vector<std::string> Items(const std::string& file) const {
    return desktop::ReadLineList(folder.File("\\" + file));
  }
  void SetItem(const std::string& file, int item, const std::string& value) {
    auto items = Items(file);
    if (item >= static_cast<int>(items.size())) items.resize(item + 1);
    items[item] = value;
    desktop::WriteLineList(folder.File("\\" + file), items);
  }
  headless::TempProgramFolder folder{ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING};
  headless::TempProgramFolder runtime;
};

TEST_F(RemindersEndToEnd, ATimeReminderRaisesTheAlarmWindowAndTheExitKeepsTheStoreWhole) {
  SetItem("critical.bin", flag::PasswordSet, "0");
  SetItem("critical.bin", flag::CourseReminderOn, "0");
  SetItem("critical.bin", flag::StartInMiniMode, "1");
  SetItem("critical.bin", flag::MiniAlwaysOnTop, "1");
  SetItem("critical.bin", flag::AlarmBeep, "1");
  SetItem("critical.bin", flag::TimeReminder1On, "1");
  SetItem("critical.bin", flag::TimeReminder1Armed, "1");
  SetItem("12text.dll", text::TimeReminder1Hour, "8");
  SetItem("12text.dll", text::TimeReminder1Minute, "0");
  SetItem("12text.dll", text::TimeReminder1Second, "00");
  SetItem("12text.dll", text::TimeReminder1Text, "该上课了");

  Program run(folder.Path(), Runtime(), "2026-09-07 07:59:57");
  // A probe in the same runtime folder asks the program for its windows by caption.
  desktop::SocketWindowDirectory probe(
      Runtime(), "Probe",
      {[](const std::string&) { return 0u; }, [](uint32_t) { return false; }, {}});
  uint64_t alarm = 0;
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < until && alarm == 0) {
    std::this_thread::sleep_for(200ms);
    alarm = probe.FindWindow("Orvenda--时间提醒");
  }
  ASSERT_NE(alarm, 0u) << run.Errors();
  // Without a close box, the window manager's close is refused.
  EXPECT_TRUE(probe.PostClose(alarm));
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(probe.FindWindow("Orvenda--时间提醒"), alarm);

  // The session ends with the alarm still open: the store is written with every alarm armed
  // and the mini window's always-on-top as it was before the alarm.
  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();
  const auto flags = Items("critical.bin");
  EXPECT_EQ(flags[flag::TimeReminder1Armed], "1");
  EXPECT_EQ(flags[flag::MiniAlwaysOnTop], "1");
  EXPECT_EQ(flags[flag::MiniModeActive], "0");
  EXPECT_EQ(flags[flag::RunningFlag], "0");
  EXPECT_EQ(run.Errors().find("MSGBOX"), std::string::npos) << run.Errors();
  // The beep was on all along: with or without a sound device nothing is printed per tick.
  std::map<std::string, int> lines;
  std::istringstream err(run.Errors());
  for (std::string line; std::getline(err, line);) ++lines[line];
  for (const auto& [line, count] : lines) EXPECT_LE(count, 2) << line;
}

}  // namespace
