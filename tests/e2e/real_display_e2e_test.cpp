// The real programs on a real X server: a normal run prints nothing (no word of a missing sound
// server or of a session without a runtime folder reaches the terminal), a change the person
// confirms is on disk at once, so that a killed session keeps it, and a store file that cannot be
// written then is told at once, not only at the exit.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

class QuietRun : public test::ProgramFolderRun {};

TEST_F(QuietRun, NoProgramPrintsAnythingInANormalRun) {
  const test::VirtualDisplay x(runtime.Path() / "xvfb.log", {}, "1280x1024x24");
  if (x.Display().empty()) GTEST_SKIP() << "no Xvfb: " << x.Problem();
  // An alarm one second after the start: a sound plays, with no sound server to play on.
  SetItem("critical.bin", flag::PasswordSet, "0");
  SetItem("critical.bin", flag::CourseReminderOn, "0");
  SetItem("critical.bin", flag::TimeReminder1On, "1");
  SetItem("critical.bin", flag::TimeReminder1Armed, "1");
  SetItem("12text.dll", text::TimeReminder1Hour, "8");
  SetItem("12text.dll", text::TimeReminder1Minute, "0");
  SetItem("12text.dll", text::TimeReminder1Second, "00");
  // The user's session as a desktop without a runtime folder has it: a real display, no test
  // settings but the clock, and a home of its own that is a link to a private folder.
  const fs::path home = runtime.Path() / "private" / "home";
  fs::create_directories(home);
  fs::permissions(runtime.Path() / "private", fs::perms::owner_all);
  fs::create_directory_symlink(home, runtime.Path() / "home");
  const auto env = test::ProgramEnvironment(
      Runtime(), "2026-09-07 07:59:58",
      {"QT_QPA_PLATFORM", "ORVENDA_UNATTENDED", "ORVENDA_RUNTIME_DIR", "XDG_RUNTIME_DIR",
       "PULSE_SERVER=unix:" + (Runtime() / "no-sound-server").string(), "DISPLAY=" + x.Display(),
       "HOME=" + (runtime.Path() / "home").string()});
  test::RealProgram main(folder.File("\\Orvenda.exe"), env, runtime.Path() / "stderr-main");
  // Its runtime folder is below the home, where the home really is.
  fs::path rt;
  ASSERT_TRUE(test::WaitUntil([&] {
    std::error_code ec;
    for (fs::directory_iterator it(home / ".cache" / "orvenda", ec), end; !ec && it != end;
         it.increment(ec))
      if (it->path().filename().string().starts_with("runtime-")) rt = it->path();
    return !rt.empty();
  })) << main.Errors();
  // Started, routed, and the alarm rang.
  test::WindowProbe probe(rt, folder.Path());
  ASSERT_TRUE(test::WaitUntil([&] { return probe.Routed() && probe.Has("Orvenda--时间提醒"); }))
      << main.Errors();
  ASSERT_TRUE(main.Running()) << main.Errors();
  test::RealProgram help(folder.File("\\Tindrel.exe"), env, runtime.Path() / "stderr-help");
  test::RealProgram editor(folder.File("\\Velmora.exe"), env, runtime.Path() / "stderr-editor");
  EXPECT_TRUE(test::WaitUntil([&] { return probe.Has("Velmora") && probe.Has("Orvenda--帮助"); }))
      << help.Errors() << editor.Errors();
  EXPECT_TRUE(help.Running()) << help.Errors();
  EXPECT_TRUE(editor.Running()) << editor.Errors();
  main.Signal(SIGTERM);
  ASSERT_TRUE(main.WaitExit(30s));
  EXPECT_TRUE(help.WaitExit(30s));
  EXPECT_TRUE(editor.WaitExit(30s));
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "0");
  EXPECT_EQ(main.Errors(), "");
  EXPECT_EQ(help.Errors(), "");
  EXPECT_EQ(editor.Errors(), "");
}

// Orvenda.exe on an X server of its own, changes allowed and Monday's first cell holding a
// subject, driven with xdotool: the course editor opened on that cell, and its Apply.
class CourseEditorRun : public test::ProgramFolderRun {
 protected:
  void SetUp() override {
    ProgramFolderRun::SetUp();
    if (IsSkipped()) return;
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    x = std::make_unique<test::VirtualDisplay>(runtime.Path() / "xvfb.log",
                                               std::vector<std::string>{}, "1280x1024x24");
    if (x->Display().empty()) GTEST_SKIP() << "no Xvfb: " << x->Problem();
    SetItem("critical.bin", flag::PasswordSet, "0");
    SetItem("critical.bin", flag::CourseReminderOn, "0");
    SetItem("critical.bin", flag::StartInMiniMode, "0");
    SetItem("critical.bin", flag::ModifyMode, "1");
    SetItem("critical.bin", flag::WeekOverflowRule, "0");
    SetItem("class1.dat", 0, "数学");
  }

  // Starts the program (its message boxes real ones, or written to standard error and answered
  // without a person) and opens the course editor with a click on Monday 1--2's subject.
  void StartAndOpenTheEditor(bool unattended) {
    run = std::make_unique<test::RealProgram>(
        folder.File("\\Orvenda.exe"),
        test::ProgramEnvironment(Runtime(), "2026-09-07 08:00:00",
                                 {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x->Display(),
                                  unattended ? "ORVENDA_UNATTENDED=1" : "ORVENDA_UNATTENDED"}),
        runtime.Path() / "stderr");
    // Routed: the main window is shown and the program is back in its event loop.
    test::WindowProbe probe(Runtime(), folder.Path());
    ASSERT_TRUE(test::WaitUntil([&] { return probe.Routed(); })) << run->Errors();
    const auto at = WindowAt(x->Display(), "Orvenda v1.23");
    ASSERT_TRUE(at) << run->Errors();
    ClickAt(x->Display(), at->first + 264, at->second + 158);
    // Its caption, "Orvenda--课程属性", by its Latin part: a program without a locale names its
    // windows in UTF-8 only where xdotool does not look.
    const auto found = WindowAt(x->Display(), "Orvenda--.*");
    ASSERT_TRUE(found) << run->Errors();
    editor = *found;
  }
  void ClickApply() { ClickAt(x->Display(), editor.first + 460, editor.second + 220); }

  std::unique_ptr<test::VirtualDisplay> x;
  std::unique_ptr<test::RealProgram> run;
  std::pair<int, int> editor;
};

// The course editor's Apply, then the program is killed: what Apply stored is in the files
// already (the week-overflow rule that Apply sets, the program still marked as running).
TEST_F(CourseEditorRun, AKilledSessionKeepsWhatWasConfirmed) {
  ASSERT_NO_FATAL_FAILURE(StartAndOpenTheEditor(false));
  ClickApply();
  EXPECT_TRUE(test::WaitUntil([&] { return Items("critical.bin")[10] == "1"; })) << run->Errors();
  run->Signal(SIGKILL);
  ASSERT_TRUE(run->WaitExit(30s));
  const auto flags = Items("critical.bin");
  EXPECT_EQ(flags[flag::WeekOverflowRule], "1") << "Apply's change was lost";
  EXPECT_EQ(flags[flag::RunningFlag], "1");  // killed: the exit never ran
  EXPECT_EQ(Items("class1.dat")[0], "数学");
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A store file that cannot be written when Apply saves is told at once; a second failed save of
// it stays quiet, and the exit tells it again.
TEST_F(CourseEditorRun, TheFirstFailedSaveOfAFileIsToldAtOnceAndTheExitTellsItAgain) {
  ASSERT_NO_FATAL_FAILURE(StartAndOpenTheEditor(true));
  // Read at the start; from now on it cannot be written.
  fs::remove(folder.File("\\zordz1.dat"));
  fs::create_directory(folder.File("\\zordz1.dat"));
  const std::string told =
      "MSGBOX|Orvenda v1.23|16|无法保存设置文件 zordz1.dat，本次的更改没有保存到该文件。";
  const std::string failedSave = "error in Form7.StoreSaveTimer.Timer";

  ClickApply();
  ASSERT_TRUE(test::WaitUntil([&] { return Occurrences(run->Errors(), failedSave) == 1; }))
      << run->Errors();
  EXPECT_EQ(Occurrences(run->Errors(), told), 1u) << run->Errors();
  EXPECT_EQ(Items("critical.bin")[flag::WeekOverflowRule], "1");  // the other files are written
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "1");

  ClickApply();
  ASSERT_TRUE(test::WaitUntil([&] { return Occurrences(run->Errors(), failedSave) == 2; }))
      << run->Errors();
  EXPECT_EQ(Occurrences(run->Errors(), told), 1u) << run->Errors();

  run->Signal(SIGTERM);
  ASSERT_TRUE(run->WaitExit(30s)) << run->Errors();
  EXPECT_EQ(Occurrences(run->Errors(), told), 2u) << run->Errors();
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "0");
  EXPECT_TRUE(fs::is_directory(folder.File("\\zordz1.dat")));
}

}  // namespace
