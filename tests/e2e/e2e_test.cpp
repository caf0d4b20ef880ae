// The real Orvenda.exe in a temporary copy of the program folder, on the offscreen platform,
// unattended: every message box is written to standard error and answered with its default.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"

using namespace orvenda;

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A running program whose standard error goes to a file.
class Running {
 public:
  Running(const std::filesystem::path& folder, const std::filesystem::path& runtime,
          const std::string& clock)
      : err_(runtime / ("stderr-" + std::to_string(++count_))) {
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
  ~Running() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  // Waits for the program to end by itself; false when it still runs after the time given.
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
  // Waits until standard error holds the text.
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (Errors().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

 private:
  static inline int count_ = 0;
  std::filesystem::path err_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
    std::filesystem::create_directory(runtime.Path() / "rt");
    std::filesystem::permissions(runtime.Path() / "rt", std::filesystem::perms::owner_all);
  }
  std::filesystem::path Runtime() const { return runtime.Path() / "rt"; }
  std::vector<std::string> Items(const std::string& file) const {
    return desktop::ReadLineList(folder.File("\\" + file));
  }
  headless::TempProgramFolder folder{ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING};
  headless::TempProgramFolder runtime;
};

TEST_F(EndToEnd, AMissingPictureEndsTheStartWithTheFailureMessageAndNoFileChanged) {
  std::filesystem::remove(folder.File("\\bg\\animal\\05.jpg"));
  const auto before = folder.Snapshot();
  Running run(folder.Path(), Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();
  EXPECT_NE(run.Errors().find("MSGBOX|Orvenda v1.23|64|应用程序--Orvenda在初始化过程中遇到问题"),
            std::string::npos)
      << run.Errors();
  EXPECT_EQ(folder.Snapshot(), before);
}

TEST_F(EndToEnd, StartsRoutesAndOnSessionEndWritesTheStoreAndEnds) {
  Running first(folder.Path(), Runtime(), "2026-09-07 08:00:00");
  // Start-up routes within a second and a half; the store says running at once.
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < until && Items("critical.bin")[6] != "1")
    std::this_thread::sleep_for(50ms);
  ASSERT_EQ(Items("critical.bin")[6], "1") << first.Errors();
  std::this_thread::sleep_for(2500ms);

  // A second start meets the first.
  {
    Running second(folder.Path(), Runtime(), "2026-09-07 08:00:00");
    ASSERT_TRUE(second.WaitExit(20s)) << second.Errors();
    EXPECT_NE(second.Errors().find("MSGBOX|Orvenda|16|您已经启动了该程序！"), std::string::npos)
        << second.Errors();
  }
  EXPECT_FALSE(first.WaitExit(100ms));  // the first runs on

  first.Signal(SIGTERM);
  ASSERT_TRUE(first.WaitExit(20s)) << first.Errors();
  const auto flags = Items("critical.bin");
  EXPECT_EQ(flags[6], "0");
  for (int item = 10; item <= 16; ++item) EXPECT_EQ(flags[item], "1") << item;
  EXPECT_EQ(first.Errors().find("MSGBOX"), std::string::npos) << first.Errors();
}

}  // namespace
