#include "reminders/course_reminder.h"

#include "mainwindow/main_window.h"
#include "reminders/reminder_settings.h"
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
    ASSERT_TRUE(Shown(app->CourseReminder()));
    ASSERT_FALSE(Shown(app->MainWindow()));
  }
  orvenda::ui::CourseReminder& Reminder() { return app->CourseReminder(); }
};

TEST_F(CourseReminder, ShowsItsDesignWithOkAndTheDateLine) {
  orvenda::ui::CourseReminder& w = Reminder();
  EXPECT_EQ(w.Peek().borderStyle, forms::BorderStyle::None);
  EXPECT_EQ(w.ScaleWidth(), 3135);
  EXPECT_EQ(w.ScaleHeight(), 3975);
  EXPECT_NE(w.SkinImage.Picture(), nullptr);
  EXPECT_TRUE(w.OkButton.Visible());
  EXPECT_TRUE(w.OkButton.Default());
  EXPECT_EQ(w.HeadingLabel.Caption(), "Orvenda v1.23提醒您：");
  EXPECT_EQ(w.PeriodCaption(4).Caption(), "9--10节：");
  EXPECT_EQ(w.ReminderClassLine(4).Top(), 2640);
  // The window was created at one second; its date line ticks a second later.
  world.Advance(500);
  EXPECT_EQ(w.ReminderDateLine().Caption(), "现在是：2026-12-7 10:00:02 星期一");
  EXPECT_TRUE(app->MainWindow().Peek().enabled);  // the reminder does not lock the main window
}

TEST_F(CourseReminder, CreatingTheWindowLoadsItsOwnPicture) {
  Do([&] { Reminder().Unload(); });
  ASSERT_FALSE(Reminder().IsLoaded());
  Do([&] { Reminder().Load(); });
  ASSERT_NE(Reminder().SkinImage.Picture(), nullptr);
  EXPECT_EQ(std::filesystem::path(Reminder().SkinImage.Picture()->Now().path),
            folder.File("\\bg\\background\\01.jpg"));
}

TEST_F(CourseReminder, OkClosesItAndBringsTheMainWindowBack) {
  app->MainWindow().Enabled(false);
  app->MainWindow().WindowState(WindowState::Minimized);
  drive->Click("Form3.Command1");
  EXPECT_FALSE(Reminder().IsLoaded());
  orvenda::ui::MainWindow& main = app->MainWindow();
  EXPECT_TRUE(Shown(main));
  EXPECT_TRUE(main.Peek().enabled);
  EXPECT_EQ(main.Peek().windowState, WindowState::Normal);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
}

TEST_F(CourseReminder, EnterPressesOk) {
  drive->Key("Form3.Command1", forms::vbKeyReturn);
  EXPECT_FALSE(Reminder().IsLoaded());
  EXPECT_TRUE(Shown(app->MainWindow()));
}

// Closed by the program or the system, the window gives back the main window, restored.
TEST_F(CourseReminder, ClosingItOtherwiseEnablesAndRestoresTheMainWindow) {
  for (int mode : {forms::vbFormCode, forms::vbAppWindows, forms::vbAppTaskManager}) {
    SCOPED_TRACE(mode);
    Do([&] { Reminder().Show(); });
    app->MainWindow().Enabled(false);
    app->MainWindow().WindowState(WindowState::Minimized);
    Do([&] { EXPECT_TRUE(Reminder().Unload(mode)); });
    EXPECT_FALSE(Reminder().IsLoaded());
    EXPECT_TRUE(app->MainWindow().Peek().enabled);
    EXPECT_EQ(app->MainWindow().Peek().windowState, WindowState::Normal);
  }
  EXPECT_TRUE(Sounds().empty());
}

// Without a close box, a close by the user's keyboard is refused: it would leave the main window
// hidden with nothing to bring it back.
TEST_F(CourseReminder, TheUsersCloseIsRefused) {
  Reminder().RequestClose(forms::vbFormControlMenu);
  EXPECT_TRUE(Shown(Reminder()));
  EXPECT_FALSE(Shown(app->MainWindow()));
}

TEST_F(CourseReminder, ClosingTheSettingsWindowEnablesTheMainWindow) {
  drive->Click("Form3.Command1");
  Do([&] {
    app->ReminderSettings().Show();
    app->MainWindow().Enabled(false);
  });
  Do([&] { EXPECT_TRUE(app->ReminderSettings().Unload()); });
  EXPECT_TRUE(app->MainWindow().Peek().enabled);
}

}  // namespace
}  // namespace orvenda::test
