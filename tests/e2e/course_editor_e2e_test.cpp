// The real Orvenda.exe keeps what the course editor stores: subjects beyond GBK are read at start
// and written back at the session's end byte for byte.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "real_program.h"
#include "support/shipped_folder.h"

namespace orvenda {
namespace {

using namespace std::chrono_literals;

using test::ReadAll;

class CourseEditorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
    rt = runtime.Path() / "rt";
    std::filesystem::create_directory(rt);
    std::filesystem::permissions(rt, std::filesystem::perms::owner_all);
  }
  orvenda::test::ShippedProgramFolder folder;
  headless::TempProgramFolder runtime;
  std::filesystem::path rt;
};

TEST_F(CourseEditorEndToEnd, SubjectsBeyondGbkAndOddBytesSurviveARunByteForByte) {
  const auto file = folder.File("\\class1.dat");
  auto items = desktop::ReadLineList(file);
  ASSERT_GE(items.size(), 40u);
  items[0] = "𠀀课😀";
  items[1] = " 化学 ";
  items[2] = "a\xFF";  // the byte 0xFF, which is no text
  desktop::WriteLineList(file, items);
  const std::string before = ReadAll(file);
  ASSERT_EQ(before.find('?'), std::string::npos);
  ASSERT_NE(before.find("a\xFF\r\n"), std::string::npos);

  test::RealProgram run(folder.File("\\Orvenda.exe"), test::ProgramEnvironment(rt), rt / "stderr");
  test::WindowProbe probe(rt, folder.Path());
  ASSERT_TRUE(test::WaitUntil([&] { return probe.Routed(); })) << run.Errors();
  ASSERT_EQ(desktop::ReadLineList(folder.File("\\critical.bin"))[6], "1") << run.Errors();
  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();

  EXPECT_EQ(desktop::ReadLineList(folder.File("\\critical.bin"))[6], "0");  // the store was written
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_EQ(desktop::ReadLineList(file)[0], "𠀀课😀");
}

}  // namespace
}  // namespace orvenda
