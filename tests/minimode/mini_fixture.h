// The program run into mini mode: its store items and value.zor written beforehand, started on
// Monday 2026-12-7 (week 1) and routed to the mini window, or to the main window first.
#pragma once

#include <string>
#include <vector>

#include "minimode/mini_mode.h"
#include "support/program_fixture.h"

namespace orvenda::test {

inline constexpr float kScreenW = 1024 * 15, kScreenH = 768 * 15;
inline constexpr float kMiniW = 3630, kMiniH = 2175;

class MiniModeTest : public RunningProgram {
 protected:
  MiniModeTest() {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    SetFlag(orvenda::flag::ModifyMode, "1");
    SetFlag(orvenda::flag::MiniDefaultColours, "0");
    SetFlag(orvenda::flag::MiniUsePicture, "0");
    // A class on Monday morning, so that the class layout shows on the start day.
    SetSubject(orvenda::Parity::Odd, 0, "高等数学");
    SetStartWeek(orvenda::Parity::Odd, 0, "1");
    SetEndWeek(orvenda::Parity::Odd, 0, "18");
  }
  void WriteColours(const std::vector<std::string>& lines) {
    desktop::WriteLineList(folder.File("\\value.zor"), lines);
  }
  std::vector<std::string> Colours() const { return FileItems("value.zor"); }
  // Starts with the mini window in place of the main window.
  void StartMini() {
    SetFlag(orvenda::flag::StartInMiniMode, "1");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->MiniWindow()));
    ASSERT_FALSE(Shown(app->MainWindow()));
  }
  // Starts with the main window and enters mini mode as the main menu's item does.
  void StartThenEnterMiniMode() {
    SetFlag(orvenda::flag::StartInMiniMode, "0");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->MainWindow()));
    Do([&] {
      app->MainMenu().NormalRefreshTimer.Enabled(false);
      app->MainMenu().MiniRefreshTimer.Enabled(true);
      orvenda::EnterMiniMode(*app);
    });
  }
  // Past the welcome: the first tick of the mini window's timers.
  void PastWelcome() { world.Advance(1000); }
  // Opens the settings window with the mini window's settings button.
  void OpenSettings() {
    drive->Click("Form8.Image2");
    ASSERT_TRUE(Shown(app->MiniSettings()));
  }
  orvenda::ui::MiniWindow& Mini() { return app->MiniWindow(); }
  orvenda::ui::MiniSettings& Settings() { return app->MiniSettings(); }
};

}  // namespace orvenda::test
