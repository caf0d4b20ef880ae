// The main window's one-second tick: it runs for the whole run, shown, hidden or minimised, and
// keeps the grid, today's column, the course reminder's lines and the clock texts up to date.
#include "desktop/calendar.h"
#include "mainwindow/clock.h"
#include "mainwindow/looks.h"
#include "mainwindow/main_window.h"
#include "reminders/course_reminder.h"
#include "timetable/grid.h"

namespace orvenda::ui {

namespace {
constexpr forms::Color kToday = 0xFF;
}  // namespace

void MainWindow::SecondTick() {
  App& a = app();
  // The grid by the stored option, rendered at once by the course editor's hidden buttons.
  RefreshGrid(a);
  TimetableNameLabel.ToolTipText(TimetableNameLabel.Caption());

  // Today's column turns red and its classes go to the course reminder, as the grid shows them.
  // The other days' colours are put back by the host window's own timer.
  CourseReminder& reminder = a.CourseReminder();
  if (const std::optional<int> today = TodayWeekdayIndex(a)) {
    const int d = *today;
    WeekdayHeader(d).ForeColor(kToday);
    for (int p = 0; p < 5; ++p) WeekRangeLine(5 * d + p).ForeColor(kToday);
    for (int p = 0; p < 5; ++p)
      reminder.ReminderClassLine(p).Caption(GridCell(5 * d + p).Caption());
  }
  DayClassList shown;
  for (int p = 0; p < 5; ++p) shown[p] = reminder.ReminderClassLine(p).Caption();
  reminder.ReminderDayLine().Caption(NoClasses(shown) ? "您今天没有课！" : "您今天有课：");

  // The clock texts are written only when they changed.
  const desktop::DateTime now = desk().clock().Now();
  std::string line = MainClockLine(now);
  if (line != ClockLine.Caption()) ClockLine.Caption(std::move(line));
  const std::string tip = MainClockTooltip(now);
  for (forms::Label* l : {&DayPartLabel(0), &DayPartLabel(1), &DayPartLabel(2), &WeekdayCornerLabel,
                          &TimeCornerLabel})
    if (tip != l->ToolTipText()) l->ToolTipText(tip);
}

}  // namespace orvenda::ui
