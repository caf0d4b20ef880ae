// A normal run of the three programs on a real X server prints nothing: no word of a missing
// sound server or of a session without a runtime folder reaches the terminal.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <string>
#include <thread>

#include "program_folder_fixture.h"
#include "store/settings_store.h"
#include "real_program.h"

extern char** environ;

using namespace orvenda;

namespace {

using namespace std::chrono_literals;

// An X server of its own on a free display, ended with the test.
class Xserver {
 public:
  Xserver() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    char c;
    while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xserver() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

class QuietRun : public test::ProgramFolderRun {};

TEST_F(QuietRun, NoProgramPrintsAnythingInANormalRun) {
  Xserver x;
  if (x.Display().empty()) GTEST_SKIP() << "no Xvfb";
  // An alarm one second after the start: a sound plays, with no sound server to play on.
  SetItem("critical.bin", flag::PasswordSet, "0");
  SetItem("critical.bin", flag::CourseReminderOn, "0");
  SetItem("critical.bin", flag::TimeReminder1On, "1");
  SetItem("critical.bin", flag::TimeReminder1Armed, "1");
  SetItem("12text.dll", text::TimeReminder1Hour, "8");
  SetItem("12text.dll", text::TimeReminder1Minute, "0");
  SetItem("12text.dll", text::TimeReminder1Second, "00");
  // The user's session as a desktop without a runtime folder has it: a real display, no test
  // settings but the clock and a home of its own.
  const auto env = test::ProgramEnvironment(
      Runtime(), "2026-09-07 07:59:58",
      {"QT_QPA_PLATFORM", "ORVENDA_UNATTENDED", "ORVENDA_RUNTIME_DIR", "XDG_RUNTIME_DIR",
       "PULSE_SERVER=unix:" + (Runtime() / "no-sound-server").string(), "DISPLAY=" + x.Display(),
       "HOME=" + runtime.Path().string()});
  test::RealProgram main(folder.File("\\Orvenda.exe"), env, runtime.Path() / "stderr-main");
  std::this_thread::sleep_for(5s);  // started, routed, and the alarm rang
  ASSERT_TRUE(main.Running()) << main.Errors();
  test::RealProgram help(folder.File("\\Tindrel.exe"), env, runtime.Path() / "stderr-help");
  test::RealProgram editor(folder.File("\\Velmora.exe"), env, runtime.Path() / "stderr-editor");
  std::this_thread::sleep_for(3s);
  EXPECT_TRUE(help.Running()) << help.Errors();
  EXPECT_TRUE(editor.Running()) << editor.Errors();
  main.Signal(SIGTERM);
  ASSERT_TRUE(main.WaitExit(10s));
  EXPECT_TRUE(help.WaitExit(10s));
  EXPECT_TRUE(editor.WaitExit(10s));
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "0");
  EXPECT_EQ(main.Errors(), "");
  EXPECT_EQ(help.Errors(), "");
  EXPECT_EQ(editor.Errors(), "");
}

}  // namespace
