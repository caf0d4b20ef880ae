// The countdown and time-reminder settings window: opening, loading from the store, the day
// lists, the hints, and the confirmation of its six sections.
#include "desktop/calendar.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

namespace flag = orvenda::flag;
namespace text = orvenda::text;
using orvenda::ui::ReminderHalf;
using orvenda::ui::ReminderSettings;

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
  return out;
}

// The program started on Monday 2026-12-7 at 10:00 with every alarm off; tests set store items
// before Open().
class Settings : public RunningProgram {
 protected:
  Settings() {
    SetFlag(flag::PasswordSet, "0");
    SetFlag(flag::CourseReminderOn, "0");
    SetFlag(flag::StartInMiniMode, "0");
    for (int k = 1; k <= 3; ++k) {
      SetFlag(flag::CountdownOn(k), "0");
      SetFlag(flag::TimeReminderOn(k), "0");
    }
  }
  void SetUp() override { RunToFirstWindow(); }
  void Countdown(int c, const std::string& on, const std::string& y, const std::string& m,
                 const std::string& d, const std::string& unit = "天",
                 const std::string& message = "距考试还有") {
    Store().SetFlag(flag::CountdownOn(c), on);
    Store().SetText(text::CountdownText(c), message);
    Store().SetText(text::CountdownYear(c), y);
    Store().SetText(text::CountdownMonth(c), m);
    Store().SetText(text::CountdownDay(c), d);
    Store().SetText(text::CountdownUnit(c), unit);
  }
  void TimeReminder(int r, const std::string& on, const std::string& h, const std::string& m,
                    const std::string& message = "下课") {
    Store().SetFlag(flag::TimeReminderOn(r), on);
    Store().SetText(text::TimeReminderText(r), message);
    Store().SetText(text::TimeReminderHour(r), h);
    Store().SetText(text::TimeReminderMinute(r), m);
    Store().SetText(text::TimeReminderSecond(r), "00");
  }
  ReminderSettings& Dialog() { return app->ReminderSettings(); }
  void Open(ReminderHalf half = ReminderHalf::Countdowns) {
    Do([&] { ReminderSettings::Open(*app, half); });
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const auto& b : world.boxes) out.push_back(b.text);
    return out;
  }
};

TEST_F(Settings, EachMenuItemOpensItsHalfWithItsCaptionOverTheDisabledMainWindow) {
  Open(ReminderHalf::TimeReminders);
  ASSERT_TRUE(Shown(Dialog()));
  EXPECT_EQ(Dialog().Caption(), "Orvenda--时间设置");
  EXPECT_TRUE(Dialog().TimeReminderFrame.Visible());
  EXPECT_FALSE(Dialog().CountdownFrame.Visible());
  EXPECT_FALSE(Main().Peek().enabled);
  EXPECT_TRUE(Dialog().OkButton.Default());
  drive->Click("Form2.Command2");
  EXPECT_FALSE(Dialog().IsLoaded());
  EXPECT_TRUE(Main().Peek().enabled);

  Open(ReminderHalf::Countdowns);
  EXPECT_EQ(Dialog().Caption(), "Orvenda--倒计时设置");
  EXPECT_TRUE(Dialog().CountdownFrame.Visible());
  EXPECT_FALSE(Dialog().TimeReminderFrame.Visible());
  // Enter presses OK.
  drive->Key("Form2.Check1", forms::vbKeyReturn);
  EXPECT_FALSE(Dialog().IsLoaded());
  EXPECT_TRUE(Main().Peek().enabled);
}

// Keyboard use: Tab walks a row from its check box through its fields, a row switched off is
// passed over, and Enter anywhere confirms.
TEST_F(Settings, TheKeyboardWalksTheRowsInOrder) {
  Countdown(1, "1", "2030", "6", "15");
  Open();
  ReminderSettings& w = Dialog();
  Do([&] { w.FocusTo(&w.CountdownSwitch(1)); });
  std::vector<std::string> walked;
  for (int k = 0; k < 7; ++k) {
    drive->Type(w.Focused()->FullName(), "\t");
    walked.push_back(w.Focused()->Name());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"Text1", "Combo4", "Combo5", "Combo6", "Combo1",
                                              "Check2", "Check3"}));
  drive->Type("Form2.Check3", " ");  // Space ticks it
  EXPECT_EQ(w.CountdownSwitch(3).Value(), 1);
  EXPECT_TRUE(w.CountdownMessageBox(3).Enabled());
}

TEST_F(Settings, TheDayListFollowsTheMonthAndLeapYears) {
  struct Case {
    const char *month, *year;
    int days;
  };
  const Case cases[] = {{"2", "2000", 29}, {"2", "2024", 29},   {"2", "2100", 28},
                        {"2", "2027", 28}, {" 2 ", "2024", 29}, {"4", "2024", 30},
                        {"12", "", 31},    {"", "2024", 30},    {"13", "2024", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "/" + c.year);
    EXPECT_EQ(orvenda::ui::DaysInListedMonth(c.month, c.year), c.days);
  }
  // Loaded from the store: the list holds the month's days once, the stored day selected.
  for (const char* year : {"2024", "2027", "2048"}) {
    SCOPED_TRACE(year);
    Countdown(2, "1", year, "2", "29");
    Open();
    const bool leap = std::string(year) != "2027";
    EXPECT_EQ(Dialog().DayList(2).Items(), Numbers(1, leap ? 29 : 28));
    EXPECT_EQ(Dialog().DayList(2).Text(), leap ? "29" : "");  // 29 February of 2027: none
    drive->Click("Form2.Command2");
  }
}

// A stored value the rebuilt list does not hold selects nothing instead of failing.
TEST_F(Settings, StoredValuesOutsideTheListsSelectNothing) {
  Countdown(1, "1", "1999", "4", "31");
  Countdown(2, "1", "99999999999999999999", "abc", "");
  TimeReminder(1, "1", "24", "60");
  TimeReminder(2, "1", "-1", "");
  TimeReminder(3, "1", "text", "1e300");
  Open();
  EXPECT_EQ(Dialog().YearList(1).ListIndex(), -1);
  EXPECT_EQ(Dialog().MonthList(1).Text(), "4");
  EXPECT_EQ(Dialog().DayList(1).Items(), Numbers(1, 30));
  EXPECT_EQ(Dialog().DayList(1).ListIndex(), -1);
  EXPECT_EQ(Dialog().YearList(2).ListIndex(), -1);
  EXPECT_EQ(Dialog().MonthList(2).ListIndex(), -1);  // "abc" counts as 0: no month
  EXPECT_EQ(Dialog().DayList(2).Items(), Numbers(1, 30));
  EXPECT_EQ(Dialog().DayList(2).ListIndex(), -1);
  EXPECT_EQ(Dialog().HourList(1).ListIndex(), -1);
  EXPECT_EQ(Dialog().MinuteList(1).ListIndex(), -1);
  EXPECT_EQ(Dialog().HourList(2).ListIndex(), -1);
  EXPECT_EQ(Dialog().MinuteList(2).Text(), "0");
  EXPECT_EQ(Dialog().HourList(3).Text(), "0");
  EXPECT_EQ(Dialog().MinuteList(3).ListIndex(), -1);
  // Confirmed as they stand: the countdowns without a date are refused, a reminder without an
  // hour is stored empty and can never fall due.
  world.AnswerBox(desktop::vbOK, "倒计时1");
  world.AnswerBox(desktop::vbOK, "倒计时2");
  drive->Click("Form2.Command1");
  EXPECT_EQ(Text(text::Countdown1Day), "31");
  EXPECT_EQ(Text(text::TimeReminder1Hour), "");
  world.Advance(120000);
  EXPECT_FALSE(app->AlarmWindow().IsLoaded());
}

TEST_F(Settings, LoadingSwitchedOffRowsShowsDefaultsDisabled) {
  Countdown(1, "1 ", "2030", "6", "15", "周", "保留的文本");
  TimeReminder(2, "0", "8", "30", "提醒");
  Open();
  ReminderSettings& w = Dialog();
  EXPECT_EQ(w.CountdownSwitch(1).Value(), 0);
  EXPECT_EQ(w.CountdownMessageBox(1).Text(), "保留的文本");
  EXPECT_EQ(w.YearList(1).Text(), "2004");
  EXPECT_EQ(w.MonthList(1).Text(), "1");
  EXPECT_EQ(w.DayList(1).Items(), Numbers(1, 31));
  EXPECT_EQ(w.DayList(1).Text(), "15");
  EXPECT_EQ(w.UnitList(1).Text(), "月");
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&w.CountdownMessageBox(1), &w.YearList(1),
                                              &w.MonthList(1), &w.DayList(1), &w.UnitList(1)})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  EXPECT_EQ(w.TimeReminderMessageBox(2).Text(), "提醒");
  EXPECT_EQ(w.HourList(2).Text(), "0");
  EXPECT_EQ(w.MinuteList(2).Text(), "0");
  EXPECT_EQ(w.SecondList(2).Text(), "00");
  EXPECT_EQ(w.HourList(2).Items(), Numbers(0, 23));
  EXPECT_EQ(w.MinuteList(2).Items(), Numbers(0, 59));
  // Ticking a row enables its fields and changes nothing else.
  Do([&] { w.TimeReminderSwitch(2).Value(1); });
  EXPECT_TRUE(w.HourList(2).Enabled());
  EXPECT_TRUE(w.TimeReminderMessageBox(2).Enabled());
  EXPECT_EQ(w.HourList(2).Text(), "0");
}

TEST_F(Settings, ChoosingAMonthRebuildsTheDaysWithTheStoredDayAndUnit) {
  for (int c : {1, 2}) Countdown(c, "1", "2030", "6", "15", "周");
  Open();
  for (int c : {1, 2}) {
    SCOPED_TRACE(c);
    const std::string row = "Form2.Combo";
    const int month = c == 1 ? 5 : 8, day = c == 1 ? 6 : 9, unit = c;
    drive->Choose(row + std::to_string(day), 19);   // day "20"
    drive->Choose(row + std::to_string(unit), 2);   // "天"
    drive->Choose(row + std::to_string(month), 3);  // April
    EXPECT_EQ(Dialog().DayList(c).Items(), Numbers(1, 30));
    EXPECT_EQ(Dialog().DayList(c).Text(), "15");
    // Countdown 1 keeps the unit chosen; the others go back to the stored one.
    EXPECT_EQ(Dialog().UnitList(c).Text(), c == 1 ? "天" : "周");
  }
  // Another year leaves the day list as it is.
  drive->Choose("Form2.Combo5", 1);  // February 2030
  ASSERT_EQ(Dialog().DayList(1).ListCount(), 28);
  drive->Choose("Form2.Combo4", 20);  // 2024
  EXPECT_EQ(Dialog().DayList(1).ListCount(), 28);
}

TEST_F(Settings, TheBeepBoxWritesAtOnceAndCancelStoresNothingElse) {
  Store().SetFlag(flag::AlarmBeep, " 1");
  Store().SetFlag(flag::Countdown2Armed, "0");
  TimeReminder(1, "1", "7", "5");
  Open(ReminderHalf::TimeReminders);
  EXPECT_EQ(Dialog().AlarmBeepBox.Value(), 0);  // only exactly "1" is on
  drive->Click("Form2.Check7");
  EXPECT_EQ(Flag(flag::AlarmBeep), "1");
  drive->Type("Form2.Text7", "改了");
  drive->Choose("Form2.Combo13", 9);
  drive->Click("Form2.Command2");
  EXPECT_FALSE(Dialog().IsLoaded());
  EXPECT_EQ(Flag(flag::AlarmBeep), "1");
  EXPECT_EQ(Text(text::TimeReminder1Text), "下课");
  EXPECT_EQ(Text(text::TimeReminder1Hour), "7");
  EXPECT_EQ(Flag(flag::Countdown2Armed), "0");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
}

TEST_F(Settings, HintsAndTheHelpLink) {
  Countdown(3, "1", "2030", "1", "1");
  TimeReminder(2, "1", "8", "0");
  Open();
  const std::pair<const char*, const char*> hints[] = {
      {"Form2.Check2", "^_^倒计时2"},
      {"Form2.Text5", "^_^请您在此输入倒计时3文本，格式：“距****仅/还有！”"},
      {"Form2.Command1", "^_^单击确认您对本区设置的修改"},
      {"Form2.Command2", "^_^单击取消您对本区设置的修改"},
  };
  for (const auto& [control, hint] : hints) {
    drive->MoveTo(control);
    EXPECT_EQ(Status(), hint) << control;
  }
  drive->MoveTo("Form2.Label34");
  EXPECT_EQ(Status(), "^_^您可以单击此处查看帮助选项");
  EXPECT_EQ(Dialog().HelpLink.ForeColor(), 0xFFu);
  EXPECT_TRUE(Dialog().HelpLink.Font().underline);
  drive->MoveTo("Form2", 7000, 3800);
  EXPECT_EQ(Status(), "^_^您处在 设置倒计时和时间提醒 区");
  EXPECT_EQ(Dialog().HelpLink.ForeColor(), 0xFF0000u);
  drive->Click("Form2.Label34");
  const auto starts = world.EffectsOf("start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NE(starts[0].detail.find("Tindrel.exe"), std::string::npos);
  EXPECT_EQ(Dialog().HelpLink.MousePointer(), forms::MousePointer::Custom);

  Do([&] { Dialog().TimeReminderFrame.Visible(true); });
  Do([&] { Dialog().CountdownFrame.Visible(false); });
  drive->MoveTo("Form2.Text9");
  EXPECT_EQ(Status(), "^_^请您在此输入时间2文本，格式：“您该下机啦！”");
  drive->MoveTo("Form2.Check6");
  EXPECT_EQ(Status(), "^_^时间3");
}

// One confirmation with a refused empty text, a refused past date and stored rows: the messages
// come in section order, the refused sections keep what they had, all six alarms are re-armed.
TEST_F(Settings, AConfirmationHandlesEverySectionInTurn) {
  Countdown(1, "1", "2030", "1", "1");
  Countdown(2, "1", "2026", "12", "6", "天", "旧的倒计时2");  // yesterday: past
  Countdown(3, "0", "2026", "12", "14", "周");
  TimeReminder(1, "0", "9", "15");
  TimeReminder(2, "1", "11", "45", " ");
  TimeReminder(3, "1", "23", "59");
  for (int k = 1; k <= 3; ++k) {
    Store().SetFlag(flag::CountdownArmed(k), "0");
    Store().SetFlag(flag::TimeReminderArmed(k), "0");
  }
  Open(ReminderHalf::TimeReminders);
  ReminderSettings& w = Dialog();
  Do([&] {
    w.CountdownMessageBox(1).Text("   ");  // blanks only: empty
    w.CountdownSwitch(3).Value(1);         // 2026-12-14, a week ahead, in weeks
    w.YearList(3).ListIndex(2026 - 2004);
    w.MonthList(3).ListIndex(11);
    w.DayList(3).ListIndex(13);
    w.CountdownMessageBox(3).Text("  距期末还有 ");
    w.TimeReminderSwitch(1).Value(1);
    w.TimeReminderMessageBox(1).Text(" 上课 ");
    w.HourList(1).ListIndex(8);
    w.MinuteList(1).ListIndex(5);
    w.TimeReminderSwitch(3).Value(0);
  });
  world.AnswerBox(desktop::vbOK, "如果您已经勾选了倒计时1，请您输入完整！");
  world.AnswerBox(desktop::vbOK, "倒计时2中日期不能小于当前系统日期!");
  world.AnswerBox(desktop::vbOK, "如果您已经勾选了时间2，您必须输入完整！");
  drive->Click("Form2.Command1");
  ASSERT_EQ(world.boxes.size(), 3u);
  for (const auto& b : world.boxes) {
    EXPECT_EQ(b.style, 64);
    EXPECT_EQ(b.title, "Orvenda v1.23");
  }
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_TRUE(Main().Peek().enabled);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Flag(flag::CountdownArmed(k)), "1");
    EXPECT_EQ(Flag(flag::TimeReminderArmed(k)), "1");
  }
  // Refused: countdowns 1 and 2 and time reminder 2 as they were.
  EXPECT_EQ(Flag(flag::Countdown1On), "1");
  EXPECT_EQ(Text(text::Countdown2Text), "旧的倒计时2");
  EXPECT_EQ(Text(text::Countdown2Day), "6");
  EXPECT_FALSE(Main().CountdownTimer(1).Enabled());
  EXPECT_FALSE(Main().CountdownTimer(2).Enabled());
  EXPECT_EQ(Flag(flag::TimeReminder2On), "1");
  EXPECT_EQ(Text(text::TimeReminder2Hour), "11");
  // Stored: countdown 3 and time reminder 1, trimmed, with lines and running checks.
  EXPECT_EQ(Flag(flag::Countdown3On), "1");
  EXPECT_EQ(Text(text::Countdown3Text), "距期末还有");
  EXPECT_EQ(Text(text::Countdown3Year), "2026");
  EXPECT_EQ(Text(text::Countdown3Month), "12");
  EXPECT_EQ(Text(text::Countdown3Day), "14");
  EXPECT_EQ(Text(text::Countdown3Unit), "周");
  EXPECT_EQ(Text(text::Countdown3Interval), "w");
  EXPECT_TRUE(Main().CountdownTimer(3).Enabled());
  EXPECT_TRUE(Main().CountdownLabel(3, 0).Visible());
  EXPECT_EQ(Main().CountdownLabel(3, 0).Caption(), "距期末还有");
  EXPECT_EQ(Main().CountdownLabel(3, 1).Caption(), "1");
  EXPECT_EQ(Main().CountdownLabel(3, 2).Caption(), "周！");
  EXPECT_EQ(Flag(flag::TimeReminder1On), "1");
  EXPECT_EQ(Text(text::TimeReminder1Text), "上课");
  EXPECT_EQ(Text(text::TimeReminder1Hour), "8");
  EXPECT_EQ(Text(text::TimeReminder1Minute), "5");
  EXPECT_EQ(Text(text::TimeReminder1Second), "00");
  EXPECT_TRUE(Main().TimeReminderTimer(1).Enabled());
  // Switched off: time reminder 3 stopped, its items kept.
  EXPECT_EQ(Flag(flag::TimeReminder3On), "0");
  EXPECT_FALSE(Main().TimeReminderTimer(3).Enabled());
  EXPECT_EQ(Text(text::TimeReminder3Hour), "23");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
}

// A year, month and day that form no date are refused with a message naming the countdown;
// nothing of it is stored, and the sections after it go on.
TEST_F(Settings, ACountdownWithNoRealDateIsRefusedByName) {
  Countdown(1, "1", "2028", "2", "29");
  Countdown(3, "1", "2030", "1", "1", "月", "距毕业");
  Open();
  ASSERT_EQ(Dialog().DayList(1).Text(), "29");
  drive->Choose("Form2.Combo4", 2027 - 2004);  // a common year: the day list stays
  world.AnswerBox(desktop::vbOK, "倒计时1");
  drive->Click("Form2.Command1");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "倒计时1中的日期不存在，请您重新选择年、月、日!");
  EXPECT_EQ(Text(text::Countdown1Year), "2028");
  EXPECT_FALSE(Main().CountdownTimer(1).Enabled());
  EXPECT_EQ(Flag(flag::Countdown3On), "1");
  EXPECT_EQ(Main().CountdownLabel(3, 1).Caption(), "37");
  EXPECT_EQ(Main().CountdownLabel(3, 2).Caption(), "个月！");
}

// Countdown 3 refuses a past date like the other two.
TEST_F(Settings, CountdownThreeRefusesAPastDateToo) {
  Countdown(3, "1", "2026", "11", "30");
  Open();
  world.AnswerBox(desktop::vbOK, "倒计时3中日期不能小于当前系统日期!");
  drive->Click("Form2.Command1");
  EXPECT_EQ(Flag(flag::Countdown3On), "1");
  EXPECT_FALSE(Main().CountdownTimer(3).Enabled());
}

// The count on the main window, from Monday 2026-12-7, by unit.
TEST_F(Settings, TheCountLineByUnit) {
  struct Case {
    const char *y, *m, *d, *unit, *count;
  };
  const Case cases[] = {
      {"2026", "12", "7", "月", "0"},  {"2026", "12", "7", "周", "0"},
      {"2026", "12", "7", "天", "0"},  {"2026", "12", "31", "月", "0"},
      {"2027", "1", "1", "月", "1"},   {"2027", "1", "1", "天", "25"},
      {"2026", "12", "13", "周", "0"}, {"2026", "12", "14", "周", "1"},
      {"2026", "12", "20", "周", "1"}, {"2028", "2", "29", "月", "14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.y) + "-" + c.m + "-" + c.d + " " + c.unit);
    Countdown(1, "1", c.y, c.m, c.d, c.unit);
    Open();
    drive->Click("Form2.Command1");
    EXPECT_EQ(Main().CountdownLabel(1, 1).Caption(), c.count);
  }
}

// Date differences as the countdowns count them: months by calendar month alone, days by
// midnights, weeks as whole weeks of days, the remainder dropped; past dates negative.
TEST(DateDifference, Table) {
  using desktop::Date;
  struct Case {
    Date from, to;
    int64_t days, weeks, months;
  };
  const Case cases[] = {
      {{2026, 12, 7}, {2026, 12, 7}, 0, 0, 0},
      {{2026, 1, 31}, {2026, 2, 1}, 1, 0, 1},     // month end
      {{2026, 1, 1}, {2026, 1, 31}, 30, 4, 0},    // later in the same month
      {{2026, 12, 31}, {2027, 1, 1}, 1, 0, 1},    // year end
      {{2026, 12, 1}, {2026, 12, 7}, 6, 0, 0},    // 6 days
      {{2026, 12, 1}, {2026, 12, 8}, 7, 1, 0},    // 7 days
      {{2026, 12, 1}, {2026, 12, 14}, 13, 1, 0},  // 13 days
      {{2024, 2, 28}, {2024, 3, 1}, 2, 0, 1},     // over 29 February
      {{2023, 2, 28}, {2023, 3, 1}, 1, 0, 1},
      {{2024, 2, 29}, {2025, 2, 28}, 365, 52, 12},
      {{2026, 12, 7}, {2026, 12, 6}, -1, 0, 0},  // past, in every unit
      {{2026, 12, 7}, {2026, 11, 30}, -7, -1, -1},
      {{2026, 12, 7}, {2026, 11, 29}, -8, -1, -1},
      {{2027, 1, 1}, {2026, 12, 31}, -1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(desktop::ShortDate(c.from) + " -> " + desktop::ShortDate(c.to));
    EXPECT_EQ(desktop::DateDiffDays(c.from, c.to), c.days);
    EXPECT_EQ(desktop::DateDiffWeeks(c.from, c.to), c.weeks);
    EXPECT_EQ(desktop::DateDiffMonths(c.from, c.to), c.months);
  }
}

}  // namespace
}  // namespace orvenda::test
