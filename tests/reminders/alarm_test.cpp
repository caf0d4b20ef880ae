// The due checks and the alarm window: when an alarm rings, what the window shows, its beep,
// the acknowledgement and the mini window's suspension.
#include "app/shell.h"
#include "reminders/alarm_checks.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

namespace flag = orvenda::flag;
namespace text = orvenda::text;
using orvenda::ui::AlarmWindow;

// A started program (Monday 2026-12-7, 10:00) with the due checks of the switched-on alarms
// running; no alarm is on unless a test switches it on before the start.
class Alarms : public RunningProgram {
 protected:
  Alarms() {
    SetFlag(flag::PasswordSet, "0");
    SetFlag(flag::CourseReminderOn, "0");
    SetFlag(flag::StartInMiniMode, "0");
    SetFlag(flag::AlarmBeep, "0");
    for (int k = 1; k <= 3; ++k) {
      SetFlag(flag::CountdownOn(k), "0");
      SetFlag(flag::TimeReminderOn(k), "0");
      SetFlag(flag::CountdownArmed(k), "1");
      SetFlag(flag::TimeReminderArmed(k), "1");
    }
  }
  void TimeReminderAt(int r, const std::string& hour, const std::string& minute,
                      const std::string& message = "下课") {
    SetFlag(flag::TimeReminderOn(r), "1");
    SetText(text::TimeReminderHour(r), hour);
    SetText(text::TimeReminderMinute(r), minute);
    SetText(text::TimeReminderSecond(r), "00");
    SetText(text::TimeReminderText(r), message);
  }
  void CountdownOn(int c, const std::string& y, const std::string& m, const std::string& d) {
    SetFlag(flag::CountdownOn(c), "1");
    SetText(text::CountdownText(c), "距考试还有");
    SetText(text::CountdownYear(c), y);
    SetText(text::CountdownMonth(c), m);
    SetText(text::CountdownDay(c), d);
    SetText(text::CountdownUnit(c), "天");
    SetText(text::CountdownInterval(c), "d");
  }
  AlarmWindow& Alarm() { return app->AlarmWindow(); }
  // The alarm window's visible buttons, by their name strings.
  std::vector<std::string> VisibleButtons() {
    std::vector<std::string> out;
    for (int k = 0; k < 6; ++k)
      if (Alarm().AckButton(k).Visible()) out.push_back(Alarm().AckButton(k).Name());
    return out;
  }
  size_t Beeps() const { return world.EffectsOf("beep").size(); }
};

// ---- the due test, read from the store as it stands ----

TEST_F(Alarms, TimeReminderDueTable) {
  RunToFirstWindow();
  struct Case {
    const char *hour, *minute, *armed;
    desktop::DateTime now;
    bool due;
  };
  const Case cases[] = {
      {"0", "0", "1", {{2026, 12, 8}, 0, 0, 0}, true},
      {"0", "0", "1", {{2026, 12, 8}, 0, 0, 59}, true},
      {"0", "0", "1", {{2026, 12, 8}, 0, 1, 0}, false},
      {"0", "0", "1", {{2026, 12, 7}, 23, 59, 59}, false},
      {" 5", "30 ", "1", {{2026, 12, 8}, 5, 30, 10}, true},  // trimmed
      {"05", "30", "1", {{2026, 12, 8}, 5, 30, 10}, false},  // leading zero never matches
      {"5", "30", " 1 ", {{2026, 12, 8}, 5, 30, 10}, true},  // the armed flag trimmed too
      {"5", "30", "0", {{2026, 12, 8}, 5, 30, 10}, false},   // acknowledged
      {"5", "30", "", {{2026, 12, 8}, 5, 30, 10}, false},
      {"", "", "1", {{2026, 12, 8}, 0, 0, 0}, false},  // damaged: empty
      {"abc", "x", "1", {{2026, 12, 8}, 0, 0, 0}, false},
      {"99999999999999999999", "0", "1", {{2026, 12, 8}, 0, 0, 0}, false},
      {"5 3", "0", "1", {{2026, 12, 8}, 5, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hour) + "|" + c.minute + "|" + c.armed);
    Store().SetText(text::TimeReminderHour(2), c.hour);
    Store().SetText(text::TimeReminderMinute(2), c.minute);
    Store().SetFlag(flag::TimeReminderArmed(2), c.armed);
    EXPECT_EQ(orvenda::TimeReminderDue(Store(), 2, c.now), c.due);
  }
}

TEST_F(Alarms, CountdownDueTable) {
  RunToFirstWindow();
  struct Case {
    const char *y, *m, *d, *armed;
    bool due;
  };
  const Case cases[] = {
      {"2026", "12", "7", "1", true},   {" 2026 ", " 12", "7 ", "1", true},
      {"2026", "12", "07", "1", false}, {"2026", "12", "8", "1", false},
      {"2025", "12", "7", "1", false},  {"2026", "12", "7", "0", false},
      {"2026", "12", "7", " 1", true},  {"", "", "", "1", false},
      {"2026", "2", "30", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.y) + "|" + c.m + "|" + c.d + "|" + c.armed);
    Store().SetText(text::CountdownYear(3), c.y);
    Store().SetText(text::CountdownMonth(3), c.m);
    Store().SetText(text::CountdownDay(3), c.d);
    Store().SetFlag(flag::CountdownArmed(3), c.armed);
    EXPECT_EQ(orvenda::CountdownDue(Store(), 3, {2026, 12, 7}), c.due);
  }
}

// ---- raising an alarm ----

TEST_F(Alarms, ATimeReminderOpensTheWindowWithItsTextOnTopAndWithTheAlarmSound) {
  TimeReminderAt(2, "10", "0", "该下机啦！");
  RunToFirstWindow();
  world.Advance(1500);
  ASSERT_TRUE(Shown(Alarm()));
  EXPECT_EQ(Alarm().Caption(), "Orvenda--时间提醒");
  EXPECT_EQ(Alarm().AlarmMessage.Caption(),
            "Orvenda--时间2提醒您：\n\r您设置的时间  10:0:00 已到！该下机啦！");
  EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"Command5"});
  EXPECT_TRUE(Alarm().TopMost());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\timein.wav"});
  EXPECT_EQ(Alarm().AlarmDateLine.Caption(), "现在是2026年12月7日 星期一 10:00:02");
  EXPECT_TRUE(Main().Peek().enabled);  // the alarm does not lock the main window
  // Ringing on: rewritten each second, the sound only once per opening.
  world.Advance(3000);
  EXPECT_EQ(Alarm().AlarmDateLine.Caption(), "现在是2026年12月7日 星期一 10:00:05");
  EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(Alarms, CountdownMessagesShowTheDateMonthFirstAndCountdownThreeWithTwoBlanks) {
  for (int c : {1, 3}) CountdownOn(c, "2026", "12", "7");
  RunToFirstWindow();
  EXPECT_EQ(orvenda::AlarmMessageText(Store(), orvenda::CountdownAlarm(1)),
            "Orvenda--倒计时1提醒您：\n\r您设置的倒计时1 12/7/2026 日期已到!");
  EXPECT_EQ(orvenda::AlarmMessageText(Store(), orvenda::CountdownAlarm(3)),
            "Orvenda--倒计时3提醒您：\n\r您设置的倒计时3  12/7/2026 日期已到!");
  Store().SetText(text::TimeReminderText(1), "");
  Store().SetText(text::TimeReminderHour(1), "8");
  Store().SetText(text::TimeReminderMinute(1), "30");
  Store().SetText(text::TimeReminderSecond(1), "00");
  EXPECT_EQ(orvenda::AlarmMessageText(Store(), orvenda::TimeReminderAlarm(1)),
            "Orvenda--时间1提醒您：\n\r您设置的时间  8:30:00 已到！");
  world.Advance(1500);
  ASSERT_TRUE(Shown(Alarm()));
  EXPECT_EQ(Alarm().Caption(), "Orvenda --倒计时");
}

TEST_F(Alarms, AnAcknowledgedAlarmStaysSilentUntilTheSettingsAreConfirmedAgain) {
  TimeReminderAt(1, "10", "0");
  RunToFirstWindow();
  world.Advance(1500);
  ASSERT_TRUE(Shown(Alarm()));
  drive->Click("Form20.Command4");
  EXPECT_FALSE(Alarm().IsLoaded());
  EXPECT_EQ(world.EffectsOf("topmost").back().detail, "Form20 off");
  EXPECT_EQ(Flag(flag::TimeReminder1Armed), "0");
  EXPECT_TRUE(Main().TimeReminderTimer(1).Enabled());  // the check goes on ticking
  world.Advance(10000);
  EXPECT_FALSE(Alarm().IsLoaded());
  // Confirming the settings re-arms it while its minute still lasts.
  Do([&] { orvenda::ui::ReminderSettings::Open(*app, orvenda::ui::ReminderHalf::TimeReminders); });
  drive->Click("Form2.Command1");
  EXPECT_EQ(Flag(flag::TimeReminder1Armed), "1");
  world.Advance(1000);
  EXPECT_TRUE(Shown(Alarm()));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"\\timein.wav", "\\Start.wav", "\\timein.wav"}));
}

TEST_F(Alarms, TwoAlarmsDueTogetherEachAcknowledgeOnlyItsOwn) {
  CountdownOn(1, "2026", "12", "7");
  TimeReminderAt(1, "10", "0");
  RunToFirstWindow();
  world.Advance(1500);
  ASSERT_TRUE(Shown(Alarm()));
  // Both checks ran in the same second: the window shows the one that ran last.
  const std::vector<std::string> shown = VisibleButtons();
  ASSERT_EQ(shown.size(), 1u);
  const bool countdownLast = shown[0] == "Command1";
  drive->Click("Form20." + shown[0]);
  EXPECT_EQ(Flag(flag::Countdown1Armed), countdownLast ? "0" : "1");
  EXPECT_EQ(Flag(flag::TimeReminder1Armed), countdownLast ? "1" : "0");
  world.Advance(1000);
  ASSERT_TRUE(Shown(Alarm()));  // the other one opens it again, with a new load
  EXPECT_EQ(VisibleButtons(), std::vector<std::string>{countdownLast ? "Command4" : "Command1"});
  EXPECT_EQ(Sounds().size(), 2u);
  drive->Click("Form20." + VisibleButtons()[0]);
  world.Advance(3000);
  EXPECT_FALSE(Alarm().IsLoaded());
}

TEST_F(Alarms, ItBeepsThreeTimesASecondOnlyWhileTheBeepIsExactlyOne) {
  TimeReminderAt(1, "10", "0");
  RunToFirstWindow();
  world.Advance(1500);
  ASSERT_TRUE(Shown(Alarm()));
  for (const char* beep : {"1", " 1", "", "0"}) {
    SCOPED_TRACE(beep);
    const size_t before = Beeps();
    Store().SetFlag(flag::AlarmBeep, beep);
    world.Advance(2000);
    EXPECT_EQ(Beeps() - before, std::string(beep) == "1" ? 6u : 0u);
  }
  EXPECT_EQ(world.EffectsOf("beep").front().detail, "1760,200");
}

// While the course reminder is shown at start the checks are stopped: an alarm due then rings
// only after its OK.
TEST_F(Alarms, AnAlarmDueAtStartRingsOnlyAfterTheCourseReminder) {
  SetFlag(flag::CourseReminderOn, "1");
  TimeReminderAt(3, "10", "0");
  RunToFirstWindow();
  world.Advance(5000);
  EXPECT_FALSE(Alarm().IsLoaded());
  drive->Click("Form3.Command1");
  world.Advance(1000);
  EXPECT_TRUE(Shown(Alarm()));
  EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"Command6"});
}

// Without a close box the window cannot be closed from the window manager: the alarm would stay
// armed and a suspended mini window hidden with nothing on screen.
TEST_F(Alarms, TheWindowManagersCloseIsRefused) {
  TimeReminderAt(1, "10", "0");
  RunToFirstWindow();
  world.Advance(1500);
  Alarm().RequestClose(forms::vbFormControlMenu);
  world.RunPending();
  EXPECT_TRUE(Shown(Alarm()));
  EXPECT_EQ(Flag(flag::TimeReminder1Armed), "1");
}

// ---- the mini window while the alarm is open ----

struct MiniCase {
  bool miniMode;
  const char* onTop;
};
void PrintTo(const MiniCase& c, std::ostream* os) {
  *os << (c.miniMode ? "mini mode" : "normal mode") << ", on top \"" << c.onTop << '"';
}

class AlarmOverMiniWindow : public Alarms, public ::testing::WithParamInterface<MiniCase> {
 protected:
  void SetUp() override {
    SetFlag(flag::StartInMiniMode, GetParam().miniMode ? "1" : "0");
    SetFlag(flag::MiniAlwaysOnTop, GetParam().onTop);
    TimeReminderAt(1, "10", "0");
    RunToFirstWindow();
    world.Advance(1500);
    ASSERT_TRUE(Shown(Alarm()));
  }
  bool MiniShown() { return Shown(app->MiniWindow()); }
};

TEST_P(AlarmOverMiniWindow, DuringAndAfterTheAlarm) {
  const MiniCase m = GetParam();
  const bool on = std::string(m.onTop) == "1";
  // During: in mini mode the mini window is hidden, its on-top timer stopped and the setting
  // cleared; outside mini mode nothing of it is touched.
  EXPECT_FALSE(MiniShown());
  EXPECT_EQ(Flag(flag::MiniAlwaysOnTop), m.miniMode ? "0" : m.onTop);
  if (m.miniMode) {
    EXPECT_FALSE(app->MiniWindow().OnTopTimer.Enabled());
    EXPECT_EQ(Alarm().MiniOnTopSuspended(), on);
  }
  drive->Click("Form20.Command4");
  // After: all of it back.
  EXPECT_EQ(MiniShown(), m.miniMode);
  EXPECT_EQ(Flag(flag::MiniAlwaysOnTop), m.miniMode && !on ? "0" : m.onTop);
  if (m.miniMode) {
    EXPECT_TRUE(app->MiniWindow().OnTopTimer.Enabled());
    world.Advance(1000);
    EXPECT_EQ(app->MiniWindow().TopMost(), on);
  }
}

// An exit while the alarm holds the mini window's always-on-top saves the setting as it was
// before the alarm.
TEST_P(AlarmOverMiniWindow, AnExitDuringTheAlarmSavesTheSettingAsBefore) {
  app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  ASSERT_TRUE(app->Ended());
  EXPECT_EQ(FileItem("critical.bin", flag::MiniAlwaysOnTop), GetParam().onTop);
  EXPECT_EQ(FileItem("critical.bin", flag::TimeReminder1Armed), "1");
}

INSTANTIATE_TEST_SUITE_P(Matrix, AlarmOverMiniWindow,
                         ::testing::Values(MiniCase{false, "0"}, MiniCase{false, "1"},
                                           MiniCase{true, "0"}, MiniCase{true, "1"}),
                         [](const auto& info) {
                           return std::string(info.param.miniMode ? "Mini" : "Normal") +
                                  (std::string(info.param.onTop) == "1" ? "OnTop" : "NotOnTop");
                         });

}  // namespace
}  // namespace orvenda::test
