// The six due checks of the countdowns and time reminders. They run on the main window's
// one-second timers, read the store afresh at every tick and keep no state of their own: an
// alarm rings while it is due and its armed flag is "1".
#pragma once

#include <string>

#include "desktop/calendar.h"

namespace orvenda {

class App;
class SettingsStore;

namespace ui {
class MainWindow;
}

// The alarms in the order of the alarm window's buttons: countdowns 1 to 3, then time
// reminders 1 to 3.
inline constexpr int kAlarmCount = 6;
constexpr int CountdownAlarm(int c) { return c - 1; }
constexpr int TimeReminderAlarm(int r) { return r + 2; }

// Countdown c (1 to 3) is due on the whole day of its stored date, written without leading
// zeros, while it is armed.
bool CountdownDue(const SettingsStore& store, int c, const desktop::Date& today);
// Time reminder r (1 to 3) is due during the whole minute of its stored hour and minute,
// written without leading zeros, while it is armed; seconds are not compared.
bool TimeReminderDue(const SettingsStore& store, int r, const desktop::DateTime& now);

// The alarm window's caption and two-line message for an alarm.
std::string AlarmCaption(int alarm);
std::string AlarmMessageText(const SettingsStore& store, int alarm);

// One tick of a due check: raises the alarm when it is due.
void CountdownDueCheck(App& app, int c);
void TimeReminderDueCheck(App& app, int r);

// Shows the alarm window (its load runs when it opens) and writes the alarm's button, caption
// and message into it.
void RaiseAlarm(App& app, int alarm);

// Connects the main window's six due-check timers to their checks.
void BindDueChecks(ui::MainWindow& main);

}  // namespace orvenda
