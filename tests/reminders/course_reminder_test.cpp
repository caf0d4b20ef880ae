#include "mainwindow/form1.h"
#include "reminders/form2.h"
#include "reminders/form3.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using forms::WindowState;

// The course reminder is on: the start shows the reminder window, the main window hidden.
class CourseReminder : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "1");
    SetFlag(orvenda::flag::StartInMiniMode, "0");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->Form3()));
    ASSERT_FALSE(Shown(app->Form1()));
  }
  orvenda::ui::Form3& Reminder() { return app->Form3(); }
};

TEST_F(CourseReminder, ShowsItsDesignWithOkAndTheDateLine) {
  orvenda::ui::Form3& w = Reminder();
  EXPECT_EQ(w.Peek().borderStyle, forms::BorderStyle::None);
  EXPECT_EQ(w.ScaleWidth(), 3135);
  EXPECT_EQ(w.ScaleHeight(), 3975);
  EXPECT_NE(w.Image1.Picture(), nullptr);
  EXPECT_TRUE(w.Command1.Visible());
  EXPECT_TRUE(w.Command1.Default());
  EXPECT_EQ(w.Label8.Caption(), "Orvenda v1.23提醒您：");
  EXPECT_EQ(w.Label13.Caption(), "9--10节：");
  EXPECT_EQ(w.ReminderClassLine(4).Top(), 2640);
  // The window was created at one second; its date line ticks a second later.
  world.Advance(500);
  EXPECT_EQ(w.ReminderDateLine().Caption(), "现在是：2026-12-7 10:00:02 星期一");
  EXPECT_TRUE(app->Form1().Peek().enabled);  // the reminder does not lock the main window
}

TEST_F(CourseReminder, CreatingTheWindowLoadsItsOwnPicture) {
  Do([&] { Reminder().Unload(); });
  ASSERT_FALSE(Reminder().IsLoaded());
  Do([&] { Reminder().Load(); });
  ASSERT_NE(Reminder().Image1.Picture(), nullptr);
  EXPECT_EQ(std::filesystem::path(Reminder().Image1.Picture()->path),
            folder.File("\\bg\\background\\01.jpg"));
}

TEST_F(CourseReminder, OkClosesItAndBringsTheMainWindowBack) {
  app->Form1().Enabled(false);
  app->Form1().WindowState(WindowState::Minimized);
  drive->Click("Form3.Command1");
  EXPECT_FALSE(Reminder().IsLoaded());
  orvenda::ui::Form1& main = app->Form1();
  EXPECT_TRUE(Shown(main));
  EXPECT_TRUE(main.Peek().enabled);
  EXPECT_EQ(main.Peek().windowState, WindowState::Normal);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
}

TEST_F(CourseReminder, EnterPressesOk) {
  drive->Key("Form3.Command1", forms::vbKeyReturn);
  EXPECT_FALSE(Reminder().IsLoaded());
  EXPECT_TRUE(Shown(app->Form1()));
}

// Closed by the program or the system, the window gives back the main window, restored.
TEST_F(CourseReminder, ClosingItOtherwiseEnablesAndRestoresTheMainWindow) {
  for (int mode : {forms::vbFormCode, forms::vbAppWindows, forms::vbAppTaskManager}) {
    SCOPED_TRACE(mode);
    Do([&] { Reminder().Show(); });
    app->Form1().Enabled(false);
    app->Form1().WindowState(WindowState::Minimized);
    Do([&] { EXPECT_TRUE(Reminder().Unload(mode)); });
    EXPECT_FALSE(Reminder().IsLoaded());
    EXPECT_TRUE(app->Form1().Peek().enabled);
    EXPECT_EQ(app->Form1().Peek().windowState, WindowState::Normal);
  }
  EXPECT_TRUE(Sounds().empty());
}

// Without a close box, a close by the user's keyboard is refused: it would leave the main window
// hidden with nothing to bring it back.
TEST_F(CourseReminder, TheUsersCloseIsRefused) {
  Reminder().RequestClose(forms::vbFormControlMenu);
  EXPECT_TRUE(Shown(Reminder()));
  EXPECT_FALSE(Shown(app->Form1()));
}

TEST_F(CourseReminder, ClosingTheSettingsWindowEnablesTheMainWindow) {
  drive->Click("Form3.Command1");
  Do([&] {
    app->Form2().Show();
    app->Form1().Enabled(false);
  });
  Do([&] { EXPECT_TRUE(app->Form2().Unload()); });
  EXPECT_TRUE(app->Form1().Peek().enabled);
}

}  // namespace
}  // namespace orvenda::test
