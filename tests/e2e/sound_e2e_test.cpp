// The real Orvenda.exe maps no audio stack while it stands idle: the sound module of its
// program folder is loaded only when a sound first plays, here the alarm of a time reminder.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/app.h"
#include "desktop/linelist.h"
#include "desktop/windowdirectory_socket.h"
#include "headless/temp_folder.h"
#include "program_folder_fixture.h"
#include "real_program.h"
#include "store/settings_store.h"

using namespace orvenda;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class SoundEndToEnd : public test::ProgramFolderRun {};

TEST_F(SoundEndToEnd, TheAudioStackIsMappedOnlyOnceASoundPlays) {
  const fs::path module = fs::canonical(folder.File("\\OrvendaSound.so"));
  // A normal start (no password, no course reminder, no mini mode), with a time reminder due
  // well after the main window is up.
  SetItem("critical.bin", flag::PasswordSet, "0");
  SetItem("critical.bin", flag::CourseReminderOn, "0");
  SetItem("critical.bin", flag::StartInMiniMode, "0");
  SetItem("critical.bin", flag::AlarmBeep, "1");
  SetItem("critical.bin", flag::TimeReminder1On, "1");
  SetItem("critical.bin", flag::TimeReminder1Armed, "1");
  SetItem("12text.dll", text::TimeReminder1Hour, "8");
  SetItem("12text.dll", text::TimeReminder1Minute, "0");
  SetItem("12text.dll", text::TimeReminder1Second, "00");
  SetItem("12text.dll", text::TimeReminder1Text, "该上课了");

  test::RealProgram run(folder.File("\\Orvenda.exe"),
                        test::ProgramEnvironment(Runtime(), "2026-09-07 07:59:48"),
                        Runtime() / "stderr-sound");
  const fs::path maps = "/proc/" + std::to_string(run.Pid()) + "/maps";
  desktop::SocketWindowDirectory probe(
      Runtime(), "Probe",
      {[](const std::string&) { return 0u; }, [](uint32_t) { return false; }, {}});
  const auto started = [&] {
    return Items("critical.bin")[flag::RunningFlag] == "1" && probe.FindWindow(kTitle) != 0;
  };
  for (auto until = std::chrono::steady_clock::now() + 20s;
       std::chrono::steady_clock::now() < until && !started();)
    std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(started()) << run.Errors();
  std::this_thread::sleep_for(2500ms);  // past the routing to the main window

  ASSERT_EQ(probe.FindWindow("Orvenda--时间提醒"), 0u) << "the alarm came too early to tell";
  const std::string idle = test::ReadAll(maps);
  ASSERT_NE(idle.find("libQt6Widgets"), std::string::npos) << idle;
  EXPECT_EQ(idle.find("libQt6Multimedia"), std::string::npos) << "mapped while idle";
  EXPECT_EQ(idle.find("OrvendaSound.so"), std::string::npos) << "loaded while idle";

  // The alarm window plays its sound and beeps: the module of the program's own folder is
  // loaded, with the audio stack behind it, and the program runs on.
  uint64_t alarm = 0;
  for (auto until = std::chrono::steady_clock::now() + 30s;
       std::chrono::steady_clock::now() < until && alarm == 0; std::this_thread::sleep_for(200ms))
    alarm = probe.FindWindow("Orvenda--时间提醒");
  ASSERT_NE(alarm, 0u) << run.Errors();
  std::string playing;
  for (auto until = std::chrono::steady_clock::now() + 10s;
       std::chrono::steady_clock::now() < until &&
       playing.find(" " + module.string()) == std::string::npos;
       std::this_thread::sleep_for(100ms))
    playing = test::ReadAll(maps);
  EXPECT_NE(playing.find(" " + module.string()), std::string::npos) << playing;
  EXPECT_NE(playing.find("libQt6Multimedia"), std::string::npos);
  std::this_thread::sleep_for(1500ms);  // a few beeps
  EXPECT_TRUE(run.Running()) << run.Errors();

  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "0");
  EXPECT_EQ(run.Errors().find("MSGBOX"), std::string::npos) << run.Errors();
}

}  // namespace
