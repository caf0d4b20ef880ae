/*
 * The due checks compare the store's text items with the clock on every timer tick, and a due
 * alarm opens the alarm window. RaiseAlarm writes the alarm's caption, message and single visible
 * button into it. Alarms are numbered 0 to 5: countdown c is alarm c-1, and time reminder r is
 * alarm r+2.
 */
#include "reminders/alarm_checks.h"

#include "app/app.h"
#include "common/text.h"
#include "mainwindow/main_window.h"
#include "reminders/alarm_window.h"
#include "store/settings_store.h"

namespace orvenda {

namespace {

// Alarms 0 to 2 are countdowns. Alarm 4, for example, is time reminder 2.
bool IsCountdown(int alarm) { return alarm < 3; }

}  // namespace

bool CountdownDue(const SettingsStore& store, int c, const desktop::Date& today) {
  using common::Trim;
  // Exact text comparisons: "05" is not "5", and a damaged item never matches by accident.
  const bool month = Trim(store.Text(text::CountdownMonth(c))) == std::to_string(today.month);
  const bool day = Trim(store.Text(text::CountdownDay(c))) == std::to_string(today.day);
  const bool year = Trim(store.Text(text::CountdownYear(c))) == std::to_string(today.year);
  // The armed flag is trimmed, so " 1" still counts as armed, but "01" does not.
  const bool armed = Trim(store.Flag(flag::CountdownArmed(c))) == "1";
  return month && day && year && armed;
}

bool TimeReminderDue(const SettingsStore& store, int r, const desktop::DateTime& now) {
  using common::Trim;
  // A stored hour of "8" matches 8, but "08" never matches. With no seconds compared, every tick
  // within that minute finds the reminder due.
  return Trim(store.Text(text::TimeReminderHour(r))) == std::to_string(now.hour) &&
         Trim(store.Text(text::TimeReminderMinute(r))) == std::to_string(now.minute) &&
         Trim(store.Flag(flag::TimeReminderArmed(r))) == "1";
}

std::string AlarmCaption(int alarm) {
  return IsCountdown(alarm) ? "Orvenda --倒计时" : "Orvenda--时间提醒";
}

std::string AlarmMessageText(const SettingsStore& store, int alarm) {
  using common::Trim;
  if (IsCountdown(alarm)) {
    // Alarm 0 gives countdown 1, and alarm 2 gives countdown 3.
    const int c = alarm + 1;
    const std::string n = std::to_string(c);
    // Countdown 3's text has always had two blanks before its date.
    const std::string prefix = "您设置的倒计时" + n + (c == 3 ? "  " : " ");
    return "Orvenda--倒计时" + n + "提醒您：\n\r" + prefix +
           Trim(store.Text(text::CountdownMonth(c))) + "/" +
           Trim(store.Text(text::CountdownDay(c))) + "/" +
           Trim(store.Text(text::CountdownYear(c))) + " 日期已到!";
  }
  // Alarm 3 gives time reminder 1, and alarm 5 gives reminder 3.
  const int r = alarm - 2;
  // The reminder's own text is appended untrimmed, unlike the time fields before it.
  return "Orvenda--时间" + std::to_string(r) + "提醒您：\n\r" + "您设置的时间  " +
         Trim(store.Text(text::TimeReminderHour(r))) + ":" +
         Trim(store.Text(text::TimeReminderMinute(r))) + ":" +
         Trim(store.Text(text::TimeReminderSecond(r))) + " 已到！" +
         store.Text(text::TimeReminderText(r));
}

void RaiseAlarm(App& app, int alarm) {
  ui::AlarmWindow& w = app.AlarmWindow();
  // Showing first lets the window's load run before its caption and message are written.
  w.Show();
  // Only the raising alarm's button stays visible, so acknowledging disarms that alarm alone.
  // Alarm 3, for example, shows button 3 (time reminder 1).
  for (int k = 0; k < kAlarmCount; ++k) w.AckButton(k).Visible(k == alarm);
  w.Caption(AlarmCaption(alarm));
  w.AlarmMessage.Caption(AlarmMessageText(app.Store(), alarm));
}

void CountdownDueCheck(App& app, int c) {
  if (CountdownDue(app.Store(), c, app.desk().clock().Now().date))
    RaiseAlarm(app, CountdownAlarm(c));
}

void TimeReminderDueCheck(App& app, int r) {
  if (TimeReminderDue(app.Store(), r, app.desk().clock().Now()))
    RaiseAlarm(app, TimeReminderAlarm(r));
}

void BindDueChecks(ui::MainWindow& main) {
  for (int k = 1; k <= 3; ++k) {
    // main is captured by reference and must outlive its timers. k is captured by value, so each
    // timer keeps its own number.
    main.CountdownTimer(k).Tick = [&main, k] { CountdownDueCheck(main.app(), k); };
    main.TimeReminderTimer(k).Tick = [&main, k] { TimeReminderDueCheck(main.app(), k); };
  }
}

}  // namespace orvenda
