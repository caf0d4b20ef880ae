// The real Orvenda.exe maps no audio stack while it stands idle: the sound module of its
// program folder is loaded only when a sound first plays, here the alarm of a time reminder. The
// idle run and the run with the alarm are two starts, so that neither depends on how soon the
// program is up.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "desktop/linelist.h"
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
  // A normal start (no password, no course reminder, no mini mode) with a time reminder at 8.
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
  test::WindowProbe probe(Runtime(), folder.Path());
  const auto mapsOf = [](const test::RealProgram& p) {
    return fs::path("/proc/" + std::to_string(p.Pid()) + "/maps");
  };

  // An hour before the reminder, standing idle after the start: no sound module, no audio stack.
  {
    test::RealProgram idle(folder.File("\\Orvenda.exe"),
                           test::ProgramEnvironment(Runtime(), "2026-09-07 07:00:00"),
                           Runtime() / "stderr-idle");
    ASSERT_TRUE(test::WaitUntil([&] { return probe.Routed(); })) << idle.Errors();
    ASSERT_EQ(Items("critical.bin")[flag::RunningFlag], "1") << idle.Errors();
    const std::string maps = test::ReadAll(mapsOf(idle));
    ASSERT_NE(maps.find("libQt6Widgets"), std::string::npos) << maps;
    EXPECT_EQ(maps.find("libQt6Multimedia"), std::string::npos) << "mapped while idle";
    EXPECT_EQ(maps.find("OrvendaSound.so"), std::string::npos) << "loaded while idle";
    EXPECT_FALSE(probe.Has("Orvenda--时间提醒"));
    idle.Signal(SIGTERM);
    ASSERT_TRUE(idle.WaitExit(30s)) << idle.Errors();
  }

  // A second before it: the alarm window plays its sound and beeps, the module of the program's
  // own folder is loaded, with the audio stack behind it, and the program runs on.
  test::RealProgram run(folder.File("\\Orvenda.exe"),
                        test::ProgramEnvironment(Runtime(), "2026-09-07 07:59:59"),
                        Runtime() / "stderr-sound");
  ASSERT_TRUE(test::WaitUntil([&] { return probe.Has("Orvenda--时间提醒"); }, 60s)) << run.Errors();
  std::string playing;
  test::WaitUntil([&] {
    playing = test::ReadAll(mapsOf(run));
    return playing.find(" " + module.string()) != std::string::npos;
  });
  EXPECT_NE(playing.find(" " + module.string()), std::string::npos) << playing;
  EXPECT_NE(playing.find("libQt6Multimedia"), std::string::npos);
  // Playing and beeping, it runs on: its event loop still answers, the alarm window open.
  EXPECT_TRUE(probe.Has("Orvenda--时间提醒")) << run.Errors();
  EXPECT_TRUE(run.Running()) << run.Errors();

  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(30s)) << run.Errors();
  EXPECT_EQ(Items("critical.bin")[flag::RunningFlag], "0");
  EXPECT_EQ(run.Errors().find("MSGBOX"), std::string::npos) << run.Errors();
}

}  // namespace
