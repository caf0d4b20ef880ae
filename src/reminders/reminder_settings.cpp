#include "reminders/reminder_settings.h"

#include <cmath>
#include <optional>

#include "app/help_program.h"
#include "app/shell.h"
#include "app/startup.h"
#include "common/text.h"
#include "desktop/calendar.h"
#include "mainwindow/looks.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {

constexpr Color kLinkIdle = 0xFF0000, kLinkHot = 0xFF;

// The list position a stored number selects: its value (an empty or non-numeric text counts as
// 0) less the list's first number. A value no list could hold gives -1, which selects nothing.
int Position(const std::string& stored, int first) {
  const double v = common::RoundHalfEven(common::Val(common::Trim(stored)));
  if (!std::isfinite(v) || std::fabs(v) > 1e6) return -1;
  return static_cast<int>(v) - first;
}

std::string CountdownName(int c) { return "倒计时" + std::to_string(c); }

}  // namespace

int DaysInListedMonth(const std::string& monthText, const std::string& yearText) {
  const std::string m = common::Trim(monthText);
  if (m == "1" || m == "3" || m == "5" || m == "7" || m == "8" || m == "10" || m == "12") return 31;
  if (m != "2") return 30;
  const double y = common::Val(common::Trim(yearText));
  if (!std::isfinite(y)) return 28;
  const double whole = std::trunc(y);
  const bool leap =
      (std::fmod(whole, 100) != 0 && std::fmod(whole, 4) == 0) || std::fmod(whole, 400) == 0;
  return leap ? 29 : 28;
}

ReminderSettings::ReminderSettings(App& app) : Window(app, "Form2") { BindHandlers(); }

void ReminderSettings::Open(App& app, ReminderHalf half) {
  ReminderSettings& w = app.ReminderSettings();
  w.Show();
  const bool countdowns = half == ReminderHalf::Countdowns;
  w.CountdownFrame.Visible(countdowns);
  w.TimeReminderFrame.Visible(!countdowns);
  w.Caption(countdowns ? "Orvenda--倒计时设置" : "Orvenda--时间设置");
  app.MainWindow().Enabled(false);
}

void ReminderSettings::BindHandlers() {
  for (int k = 1; k <= 3; ++k) {
    CountdownSwitch(k).Click = [this, k] {
      EnableCountdownRow(k, CountdownSwitch(k).Value() == 1);
    };
    TimeReminderSwitch(k).Click = [this, k] {
      EnableTimeReminderRow(k, TimeReminderSwitch(k).Value() == 1);
    };
    MonthList(k).Click = [this, k] { FillDayList(k); };
    const std::string n = std::to_string(k);
    CountdownSwitch(k).MouseMove = [this, n](int, int, float, float) {
      StatusHint(app(), "^_^倒计时" + n);
    };
    TimeReminderSwitch(k).MouseMove = [this, n](int, int, float, float) {
      StatusHint(app(), "^_^时间" + n);
    };
    CountdownMessageBox(k).MouseMove = [this, n](int, int, float, float) {
      StatusHint(app(), "^_^请您在此输入倒计时" + n + "文本，格式：“距****仅/还有！”");
    };
    TimeReminderMessageBox(k).MouseMove = [this, n](int, int, float, float) {
      StatusHint(app(), "^_^请您在此输入时间" + n + "文本，格式：“您该下机啦！”");
    };
  }
  AlarmBeepBox.Click = [this] {
    app().Store().SetFlag(flag::AlarmBeep, AlarmBeepBox.Value() == 1 ? "1" : "0");
  };
  OkButton.MouseMove = [this](int, int, float, float) {
    StatusHint(app(), "^_^单击确认您对本区设置的修改");
  };
  CancelButton.MouseMove = [this](int, int, float, float) {
    StatusHint(app(), "^_^单击取消您对本区设置的修改");
  };
  OkButton.Click = [this] { OkPressed(); };
  CancelButton.Click = [this] { CancelPressed(); };
  HelpLink.MouseMove = [this](int, int, float, float) {
    StatusHint(app(), "^_^您可以单击此处查看帮助选项");
    HelpLink.ForeColor(kLinkHot);
    HelpLink.FontUnderline(true);
  };
  HelpLink.MouseDown = [this](int, int, float, float) { ShowPressed(HelpLink); };
  HelpLink.MouseUp = [this](int, int, float, float) { ShowReleased(HelpLink); };
  HelpLink.Click = [this] { HelpLink_Click(); };
}

// The window's own background: the area hint, and the help link back to its idle look.
void ReminderSettings::Form_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^您处在 设置倒计时和时间提醒 区");
  HelpLinkIdle();
}

void ReminderSettings::HelpLinkIdle() {
  HelpLink.ForeColor(kLinkIdle);
  HelpLink.FontUnderline(false);
}

void ReminderSettings::HelpLink_Click() {
  HelpLink.MousePointer(MousePointer::Hourglass);
  PlaySound(app(), "\\Start.wav");
  HelpLinkIdle();
  StartHelpProgram(app());
  HelpLink.MousePointer(MousePointer::Custom);
}

void ReminderSettings::Form_Load() {
  for (int r = 1; r <= 3; ++r) HourList(r).Clear();
  for (int r = 1; r <= 3; ++r) MinuteList(r).Clear();
  for (int h = 0; h <= 23; ++h)
    for (int r = 1; r <= 3; ++r) HourList(r).AddItem(std::to_string(h));
  for (int m = 0; m <= 59; ++m)
    for (int r = 1; r <= 3; ++r) MinuteList(r).AddItem(std::to_string(m));
  for (int c = 1; c <= 3; ++c) LoadCountdown(c);
  for (int r = 1; r <= 3; ++r) LoadTimeReminder(r);
  // Ticking the box runs its click, which writes "1" again.
  AlarmBeepBox.Value(app().Store().Flag(flag::AlarmBeep) == "1" ? 1 : 0);
}

void ReminderSettings::LoadCountdown(int c) {
  const SettingsStore& store = app().Store();
  if (store.Flag(flag::CountdownOn(c)) == "1") {
    CountdownSwitch(c).Value(1);
    CountdownMessageBox(c).Text(store.Text(text::CountdownText(c)));
    EnableCountdownRow(c, true);
    YearList(c).ListIndex(Position(store.Text(text::CountdownYear(c)), 2004));
    MonthList(c).ListIndex(Position(store.Text(text::CountdownMonth(c)), 1));
    // A month outside the list selects nothing, and the day list is built all the same.
    if (MonthList(c).ListIndex() < 0) FillDayList(c);
  } else {
    CountdownSwitch(c).Value(0);
    CountdownMessageBox(c).Text(store.Text(text::CountdownText(c)));
    EnableCountdownRow(c, false);
    YearList(c).ListIndex(0);
    MonthList(c).ListIndex(0);
  }
  if (store.Flag(flag::CountdownOn(c)) == "1")
    SelectStoredUnit(c);
  else
    UnitList(c).ListIndex(0);
}

void ReminderSettings::LoadTimeReminder(int r) {
  const SettingsStore& store = app().Store();
  const bool on = store.Flag(flag::TimeReminderOn(r)) == "1";
  TimeReminderSwitch(r).Value(on ? 1 : 0);
  TimeReminderMessageBox(r).Text(store.Text(text::TimeReminderText(r)));
  EnableTimeReminderRow(r, on);
  HourList(r).ListIndex(on ? Position(store.Text(text::TimeReminderHour(r)), 0) : 0);
  MinuteList(r).ListIndex(on ? Position(store.Text(text::TimeReminderMinute(r)), 0) : 0);
  SecondList(r).ListIndex(on ? Position(store.Text(text::TimeReminderSecond(r)), 0) : 0);
}

void ReminderSettings::EnableCountdownRow(int c, bool on) {
  CountdownMessageBox(c).Enabled(on);
  UnitList(c).Enabled(on);
  YearList(c).Enabled(on);
  MonthList(c).Enabled(on);
  DayList(c).Enabled(on);
}

void ReminderSettings::EnableTimeReminderRow(int r, bool on) {
  TimeReminderMessageBox(r).Enabled(on);
  HourList(r).Enabled(on);
  MinuteList(r).Enabled(on);
  SecondList(r).Enabled(on);
}

void ReminderSettings::FillDayList(int c) {
  ComboBox& days = DayList(c);
  days.Clear();
  const int n = DaysInListedMonth(MonthList(c).Text(), YearList(c).Text());
  for (int d = 1; d <= n; ++d) days.AddItem(std::to_string(d));
  // The stored day, not the one chosen before; a day the month does not have selects nothing.
  const std::string storedDay = app().Store().Text(text::CountdownDay(c));
  days.ListIndex(common::Trim(storedDay).empty() ? -1 : Position(storedDay, 1));
  if (c != 1) SelectStoredUnit(c);
}

// "月" the first item, "周" the second, any other word (empty included) the third; the word is
// compared as stored.
void ReminderSettings::SelectStoredUnit(int c) {
  const std::string unit = app().Store().Text(text::CountdownUnit(c));
  UnitList(c).ListIndex(unit == "月" ? 0 : unit == "周" ? 1 : 2);
}

// However the window closes, the main window is enabled again.
void ReminderSettings::Form_Unload(int&) { app().MainWindow().Enabled(true); }

// OK: every section is examined in turn, whichever half is shown; a refused section shows its
// message and changes nothing of its own, and the next one follows. The window always closes.
void ReminderSettings::OkPressed() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  RearmAlarms(a);
  for (int c = 1; c <= 3; ++c) ConfirmCountdown(c);
  for (int r = 1; r <= 3; ++r) ConfirmTimeReminder(r);
  Unload();
  a.MainWindow().Enabled(true);
}

void ReminderSettings::CancelPressed() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  Unload();
  a.MainWindow().Enabled(true);
}

void ReminderSettings::ConfirmCountdown(int c) {
  App& a = app();
  SettingsStore& store = a.Store();
  MainWindow& main = a.MainWindow();
  if (CountdownSwitch(c).Value() != 1) {
    store.SetFlag(flag::CountdownOn(c), "0");
    main.CountdownTimer(c).Enabled(false);
    for (int k = 0; k < 3; ++k) main.CountdownLabel(c, k).Visible(false);
    return;
  }
  const std::string message = common::Trim(CountdownMessageBox(c).Text());
  if (message.empty()) {
    a.MsgBox(c == 1 ? "如果您已经勾选了倒计时1，请您输入完整！"
                    : "如果您已经勾选了" + CountdownName(c) + "，您必须输入完整！",
             64, kTitle);
    return;
  }
  const std::string year = common::Trim(YearList(c).Text());
  const std::string month = common::Trim(MonthList(c).Text());
  const std::string day = common::Trim(DayList(c).Text());
  // A year, month and day that form no date (29 February of a common year, a list left without
  // a selection) are refused: such a countdown could never be counted or fall due.
  const std::optional<desktop::Date> target = desktop::ParseDate(month + "/" + day + "/" + year);
  if (!target) {
    a.MsgBox(CountdownName(c) + "中的日期不存在，请您重新选择年、月、日!", 64, kTitle);
    return;
  }
  if (*target < desk().clock().Now().date) {
    a.MsgBox(CountdownName(c) + "中日期不能小于当前系统日期!", 64, kTitle);
    return;
  }
  store.SetFlag(flag::CountdownOn(c), "1");
  main.CountdownTimer(c).Enabled(true);
  store.SetText(text::CountdownText(c), message);
  store.SetText(text::CountdownYear(c), year);
  store.SetText(text::CountdownMonth(c), month);
  store.SetText(text::CountdownDay(c), day);
  const std::string unit = common::Trim(UnitList(c).Text());
  store.SetText(text::CountdownUnit(c), unit);
  store.SetText(text::CountdownInterval(c), unit == "月" ? "m" : unit == "周" ? "w" : "d");
  // The three lines, shown and counted from the stored items.
  CountdownLine(a, c);
}

void ReminderSettings::ConfirmTimeReminder(int r) {
  App& a = app();
  SettingsStore& store = a.Store();
  MainWindow& main = a.MainWindow();
  if (TimeReminderSwitch(r).Value() != 1) {
    main.TimeReminderTimer(r).Enabled(false);
    store.SetFlag(flag::TimeReminderOn(r), "0");
    return;
  }
  const std::string message = common::Trim(TimeReminderMessageBox(r).Text());
  if (message.empty()) {
    a.MsgBox(r == 1 ? "请您输入时间1文本！"
                    : "如果您已经勾选了时间" + std::to_string(r) + "，您必须输入完整！",
             64, kTitle);
    return;
  }
  store.SetFlag(flag::TimeReminderOn(r), "1");
  store.SetText(text::TimeReminderText(r), message);
  store.SetText(text::TimeReminderHour(r), common::Trim(HourList(r).Text()));
  store.SetText(text::TimeReminderMinute(r), common::Trim(MinuteList(r).Text()));
  store.SetText(text::TimeReminderSecond(r), common::Trim(SecondList(r).Text()));
  main.TimeReminderTimer(r).Enabled(true);
}

}  // namespace orvenda::ui
