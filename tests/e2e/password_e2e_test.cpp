// The real Orvenda.exe with the password and answer of an older store in clear: the program
// starts into its login and, when the session ends, writes both sealed; neither appears in any
// file of the program folder or on standard error.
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
using namespace std::chrono_literals;

extern char** environ;

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WaitExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

TEST(PasswordEndToEnd, APlainPasswordOfAnOlderStoreIsWrittenSealed) {
  headless::TempProgramFolder folder{ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING};
  headless::TempProgramFolder runtime;
  if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
  const std::filesystem::path rt = runtime.Path() / "rt";
  std::filesystem::create_directory(rt);
  std::filesystem::permissions(rt, std::filesystem::perms::owner_all);

  auto flags = desktop::ReadLineList(folder.File("\\critical.bin"));
  flags[7] = "1";  // a password is set
  desktop::WriteLineList(folder.File("\\critical.bin"), flags);
  auto texts = desktop::ReadLineList(folder.File("\\12text.dll"));
  texts[15] = "Sesame9";
  texts[16] = "问题";
  texts[17] = "Answer7";
  desktop::WriteLineList(folder.File("\\12text.dll"), texts);

  const std::string exe = folder.File("\\Orvenda.exe").string();
  const std::filesystem::path err = rt / "stderr";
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
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);

  // Running (the store says so at once), routed to the login after a second and a half.
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < until &&
         desktop::ReadLineList(folder.File("\\critical.bin"))[6] != "1")
    std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(2500ms);
  ::kill(pid, SIGTERM);
  if (!WaitExit(pid, 20s)) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    FAIL() << "Orvenda.exe did not end: " << ReadAll(err);
  }

  texts = desktop::ReadLineList(folder.File("\\12text.dll"));
  EXPECT_TRUE(texts[15].starts_with("orv1|")) << texts[15];
  EXPECT_TRUE(texts[17].starts_with("orv1|")) << texts[17];
  EXPECT_EQ(texts[16], "问题");
  for (const char* secret : {"Sesame9", "Answer7"}) {
    EXPECT_EQ(ReadAll(err).find(secret), std::string::npos) << secret;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.Path())) {
      if (!e.is_regular_file()) continue;
      EXPECT_EQ(ReadAll(e.path()).find(secret), std::string::npos) << e.path() << " " << secret;
    }
  }
}

}  // namespace
