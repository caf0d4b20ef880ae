// The real Orvenda.exe on a real X server, unattended (every message box written to standard
// error and answered with its default): a store file that cannot be written when a confirmed
// change is saved is told at once, not only at the exit; a second failed save of it stays quiet,
// and the exit tells it again.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "program_folder_fixture.h"
#include "real_program.h"
#include "store/settings_store.h"

using namespace orvenda;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The output of a command line of xdotool, its last line end dropped.
std::string XdoTool(const std::string& display, const std::string& args) {
  const std::string command = "DISPLAY=" + display + " xdotool " + args + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The top-left corner of the shown window with exactly this name, waited for.
std::optional<std::pair<int, int>> WindowAt(const std::string& display, const std::string& name) {
  std::optional<std::pair<int, int>> at;
  test::WaitUntil([&] {
    std::string id = XdoTool(display, "search --onlyvisible --name '^" + name + "$'");
    id = id.substr(0, id.find('\n'));
    if (id.empty()) return false;
    const std::string geometry = XdoTool(display, "getwindowgeometry --shell " + id);
    int x = 0, y = 0;
    if (std::sscanf(geometry.c_str(), "WINDOW=%*d\nX=%d\nY=%d", &x, &y) != 2) return false;
    at = std::make_pair(x, y);
    return true;
  });
  return at;
}

void ClickAt(const std::string& display, int x, int y) {
  XdoTool(display, "mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class FailedSaveRun : public test::ProgramFolderRun {};

TEST_F(FailedSaveRun, TheFirstFailedSaveOfAFileIsToldAtOnceAndTheExitTellsItAgain) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  const test::VirtualDisplay x(runtime.Path() / "xvfb.log", {}, "1280x1024x24");
  if (x.Display().empty()) GTEST_SKIP() << "no Xvfb: " << x.Problem();
  SetItem("critical.bin", flag::PasswordSet, "0");
  SetItem("critical.bin", flag::CourseReminderOn, "0");
  SetItem("critical.bin", flag::StartInMiniMode, "0");
  SetItem("critical.bin", flag::ModifyMode, "1");
  SetItem("critical.bin", flag::WeekOverflowRule, "0");
  SetItem("class1.dat", 0, "数学");  // Monday's first cell has a subject to click
  const auto env = test::ProgramEnvironment(Runtime(), "2026-09-07 08:00:00",
                                            {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display()});
  test::RealProgram run(folder.File("\\Orvenda.exe"), env, runtime.Path() / "stderr");
  test::WindowProbe probe(Runtime(), folder.Path());
  ASSERT_TRUE(test::WaitUntil([&] { return probe.Routed(); })) << run.Errors();
  // Read at the start; from now on it cannot be written.
  fs::remove(folder.File("\\zordz1.dat"));
  fs::create_directory(folder.File("\\zordz1.dat"));

  const auto at = WindowAt(x.Display(), "Orvenda v1.23");
  ASSERT_TRUE(at) << run.Errors();
  ClickAt(x.Display(), at->first + 264, at->second + 158);  // the middle of Monday 1--2's subject
  // "Orvenda--课程属性", by its Latin part (see real_display_e2e_test.cpp).
  const auto editor = WindowAt(x.Display(), "Orvenda--.*");
  ASSERT_TRUE(editor) << run.Errors();
  const std::string told =
      "MSGBOX|Orvenda v1.23|16|无法保存设置文件 zordz1.dat，本次的更改没有保存到该文件。";
  const std::string failedSave = "error in Form7.StoreSaveTimer.Timer";

  ClickAt(x.Display(), editor->first + 460, editor->second + 220);  // Apply
  ASSERT_TRUE(test::WaitUntil([&] { return Occurrences(run.Errors(), failedSave) == 1; }))
      << run.Errors();
  EXPECT_EQ(Occurrences(run.Errors(), told), 1u) << run.Errors();
  EXPECT_EQ(Items("critical.bin")[flag::WeekOverflowRule], "1");  // the other files are written
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "1");

  ClickAt(x.Display(), editor->first + 460, editor->second + 220);  // Apply again
  ASSERT_TRUE(test::WaitUntil([&] { return Occurrences(run.Errors(), failedSave) == 2; }))
      << run.Errors();
  EXPECT_EQ(Occurrences(run.Errors(), told), 1u) << run.Errors();

  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(30s)) << run.Errors();
  EXPECT_EQ(Occurrences(run.Errors(), told), 2u) << run.Errors();
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "0");
  EXPECT_TRUE(fs::is_directory(folder.File("\\zordz1.dat")));
}

}  // namespace
