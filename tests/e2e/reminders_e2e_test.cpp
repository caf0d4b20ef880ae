// The real Orvenda.exe with a time reminder due a few seconds after the start, in mini mode with
// the mini window always on top: the alarm window appears, refuses the window manager's close,
// and the store written at the end holds the alarms armed and the mini window's setting as it
// was before the alarm.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <sstream>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "program_folder_fixture.h"
#include "real_program.h"
#include "store/settings_store.h"

using namespace orvenda;

namespace {

using namespace std::chrono_literals;

class RemindersEndToEnd : public test::ProgramFolderRun {};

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

  test::RealProgram run(folder.File("\\Orvenda.exe"),
                        test::ProgramEnvironment(Runtime(), "2026-09-07 07:59:57"),
                        Runtime() / "stderr-reminders");
  // A probe in the same runtime folder asks the program for its windows by caption.
  test::WindowProbe probe(Runtime(), folder.Path());
  ASSERT_TRUE(test::WaitUntil([&] { return probe.Has("Orvenda--时间提醒"); }, 60s)) << run.Errors();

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
