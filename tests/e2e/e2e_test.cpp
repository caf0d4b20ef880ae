// The real Orvenda.exe in a temporary copy of the program folder, on the offscreen platform,
// unattended: every message box is written to standard error and answered with its default.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "program_folder_fixture.h"
#include "real_program.h"

using namespace orvenda;

namespace {

using namespace std::chrono_literals;

// Orvenda.exe of the folder, its standard error in a file of its own in the runtime folder.
class Running : public test::RealProgram {
 public:
  Running(const std::filesystem::path& folder, const std::filesystem::path& runtime,
          const std::string& clock)
      : RealProgram(folder / "Orvenda.exe", test::ProgramEnvironment(runtime, clock),
                    test::NumberedFile(runtime, "stderr")) {}
};

class EndToEnd : public test::ProgramFolderRun {};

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
  // Start-up routes to the main window; the store says running from the start.
  test::WindowProbe probe(Runtime(), folder.Path());
  ASSERT_TRUE(test::WaitUntil([&] { return probe.Routed(); })) << first.Errors();
  ASSERT_EQ(Items("critical.bin")[6], "1") << first.Errors();

  // A second start meets the first.
  {
    Running second(folder.Path(), Runtime(), "2026-09-07 08:00:00");
    ASSERT_TRUE(second.WaitExit(20s)) << second.Errors();
    EXPECT_NE(second.Errors().find("MSGBOX|Orvenda|16|您已经启动了该程序！"), std::string::npos)
        << second.Errors();
  }
  EXPECT_FALSE(first.WaitExit(0ms));  // the first runs on

  first.Signal(SIGTERM);
  ASSERT_TRUE(first.WaitExit(20s)) << first.Errors();
  const auto flags = Items("critical.bin");
  EXPECT_EQ(flags[6], "0");
  for (int item = 10; item <= 16; ++item) EXPECT_EQ(flags[item], "1") << item;
  EXPECT_EQ(first.Errors().find("MSGBOX"), std::string::npos) << first.Errors();
}

}  // namespace

// What a sanitizer writes is found in a program's standard error wherever it stands: a report,
// and the runtime's lines of itself, its own fatal errors too; a program's own lines are none.
TEST(SanitizerOutput, IsFoundFromItsFirstLineOn) {
  const struct {
    const char* name;
    std::string errors;
    std::string found;
  } cases[] = {
      {"a leak",
       "MSGBOX|Orvenda|16|x\n\n=================\n==4711==ERROR: LeakSanitizer: "
       "detected memory leaks\n",
       "==4711==ERROR: LeakSanitizer: detected memory leaks\n"},
      {"the leak check's own crash",
       "qt.qpa.xcb: warning\n==4711==Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2\n"
       "==4709==LeakSanitizer has encountered a fatal error.\n",
       "==4711==Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2\n"
       "==4709==LeakSanitizer has encountered a fatal error.\n"},
      {"a deadly signal", "AddressSanitizer:DEADLYSIGNAL\n==12==ERROR: AddressSanitizer: SEGV\n",
       "AddressSanitizer:DEADLYSIGNAL\n==12==ERROR: AddressSanitizer: SEGV\n"},
      {"undefined behaviour", "a line\nsrc/x.cpp:3:5: runtime error: signed integer overflow\n",
       "src/x.cpp:3:5: runtime error: signed integer overflow\n"},
      {"a warning of the runtime", "==31==WARNING: Symbolizer buffer too small\n",
       "==31==WARNING: Symbolizer buffer too small\n"},
      {"the programs' own lines",
       "MSGBOX|Orvenda|16|==1==\nThe X11 connection broke (error 1). Did the X11 server die?\n",
       ""},
  };
  for (const auto& c : cases) EXPECT_EQ(test::SanitizerReport(c.errors), c.found) << c.name;
}
