// The real Orvenda.exe with the password and answer of an older store in clear: the program
// starts into its login and, when the session ends, writes both sealed; neither appears in any
// file of the program folder or on standard error.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "real_program.h"
#include "support/shipped_folder.h"

using namespace orvenda;
using namespace std::chrono_literals;

namespace {

TEST(PasswordEndToEnd, APlainPasswordOfAnOlderStoreIsWrittenSealed) {
  orvenda::test::ShippedProgramFolder folder;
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

  test::RealProgram run(folder.File("\\Orvenda.exe"), test::ProgramEnvironment(rt), rt / "stderr");

  // Running, and routed to the login.
  test::WindowProbe probe(rt, folder.Path());
  ASSERT_TRUE(test::WaitUntil([&] { return probe.Routed() && probe.Has("Orvenda--管理员登录"); }))
      << run.Errors();
  run.Signal(SIGTERM);
  if (!run.WaitExit(20s)) FAIL() << "Orvenda.exe did not end: " << run.Errors();

  texts = desktop::ReadLineList(folder.File("\\12text.dll"));
  EXPECT_TRUE(texts[15].starts_with("orv1|")) << texts[15];
  EXPECT_TRUE(texts[17].starts_with("orv1|")) << texts[17];
  EXPECT_EQ(texts[16], "问题");
  for (const char* secret : {"Sesame9", "Answer7"}) {
    EXPECT_EQ(run.Errors().find(secret), std::string::npos) << secret;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.Path())) {
      if (!e.is_regular_file()) continue;
      EXPECT_EQ(test::ReadAll(e.path()).find(secret), std::string::npos)
          << e.path() << " " << secret;
    }
  }
}

}  // namespace
