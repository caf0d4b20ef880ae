// The real Orvenda.exe keeps what the course editor stores: subjects beyond GBK are read at start
// and written back at the session's end byte for byte.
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

extern char** environ;

namespace orvenda {
namespace {

using namespace std::chrono_literals;

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CourseEditorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
    rt = runtime.Path() / "rt";
    std::filesystem::create_directory(rt);
    std::filesystem::permissions(rt, std::filesystem::perms::owner_all);
  }
  void TearDown() override {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  void Spawn() {
    const std::string exe = folder.File("\\Orvenda.exe").string();
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                    "ORVENDA_UNATTENDED=1",
                                    "ORVENDA_RUNTIME_DIR=" + rt.string(),
                                    "ORVENDA_CLOCK_START=2026-09-07 08:00:00",
                                    "XDG_CONFIG_HOME=" + (rt / "config").string(),
                                    "XDG_RUNTIME_DIR=" + rt.string(),
                                    "HOME=" + rt.string()};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string err = (rt / "stderr").string();
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  bool WaitExit(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (::waitpid(pid, nullptr, WNOHANG) == pid) {
        pid = -1;
        return true;
      }
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  std::string Errors() const { return ReadBytes(rt / "stderr"); }

  headless::TempProgramFolder folder{ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING};
  headless::TempProgramFolder runtime;
  std::filesystem::path rt;
  pid_t pid = -1;
};

TEST_F(CourseEditorEndToEnd, SubjectsBeyondGbkAndOddBytesSurviveARunByteForByte) {
  const auto file = folder.File("\\class1.dat");
  auto items = desktop::ReadLineList(file);
  ASSERT_GE(items.size(), 40u);
  items[0] = "𠀀课😀";
  items[1] = " 化学 ";
  items[2] = "a\xEF\x9F\xBF";  // the byte 0xFF, which is no text
  desktop::WriteLineList(file, items);
  const std::string before = ReadBytes(file);
  ASSERT_EQ(before.find('?'), std::string::npos);
  ASSERT_NE(before.find("a\xFF\r\n"), std::string::npos);

  Spawn();
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < until &&
         desktop::ReadLineList(folder.File("\\critical.bin"))[6] != "1")
    std::this_thread::sleep_for(50ms);
  ASSERT_EQ(desktop::ReadLineList(folder.File("\\critical.bin"))[6], "1") << Errors();
  std::this_thread::sleep_for(2500ms);
  ::kill(pid, SIGTERM);
  ASSERT_TRUE(WaitExit(20s)) << Errors();

  EXPECT_EQ(desktop::ReadLineList(folder.File("\\critical.bin"))[6], "0");  // the store was written
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(desktop::ReadLineList(file)[0], "𠀀课😀");
}

}  // namespace
}  // namespace orvenda
