/*
 * Fills the main window's 35-cell timetable grid and the week-range line under each cell from the
 * settings store. The odd or even lists are chosen by the parity of the stored current week.
 * FillGridThisWeek blanks every cell whose week range does not include the current week, while
 * FillGridAllCourses shows every subject. RefreshGrid sets the value of one of the course editor's
 * two fill buttons according to the ShowAllCourses flag. HighlightToday colours today's header and
 * lines.
 */
#include "timetable/grid.h"

#include <cmath>
#include <limits>

#include "common/text.h"
#include "courseeditor/course_editor.h"
#include "desktop/calendar.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"

namespace orvenda {

namespace {

constexpr int kCells = kCellCount;
constexpr forms::Color kRed = 0xFF, kBlue = 0xFF0000, kGreen = 0x8000;

// The grid takes the week's parity from the stored current week, which follows the date every
// second, so a new week shows its own odd or even timetable at once.
Parity ParityOfCurrentWeek(App& app) {
  return WeekIsOdd(app.Store().Text(text::CurrentWeek)) ? Parity::Odd : Parity::Even;
}

// A line shows its cell's weeks when the cell shows a subject and is hidden otherwise.
void FillWeekRangeLines(App& app, Parity parity) {
  ui::MainWindow& f = app.MainWindow();
  SettingsStore& store = app.Store();
  for (int i = 0; i < kCells; ++i) {
    forms::Label& line = f.WeekRangeLine(i);
    // The caption is trimmed, so both the six-blank hidden text and the eight-blank empty text
    // count as empty and hide the line.
    if (common::Trim(f.GridCell(i).Caption()).empty()) {
      line.Visible(false);
    } else {
      line.Visible(true);
      line.Caption(store.StartWeek(parity, i) + "--" + store.EndWeek(parity, i));
    }
  }
}

}  // namespace

bool WeekIsOdd(std::string_view weekText) {
  // The value is rounded half to even. For example, "3" is odd, "2.5" rounds to 2 and is even, and
  // "3.5" rounds to 4 and is also even.
  const double w = common::RoundHalfEven(common::Val(common::Trim(weekText)));
  // A week beyond the range of the week numbers counts as even.
  if (!(std::fabs(w) <= std::numeric_limits<int32_t>::max())) return false;
  // After the range check the cast cannot overflow. A negative odd week such as -3 gives -1, which
  // counts as odd.
  return static_cast<int64_t>(w) % 2 != 0;
}

void FillGridThisWeek(App& app) {
  ui::MainWindow& f = app.MainWindow();
  SettingsStore& store = app.Store();
  const Parity parity = ParityOfCurrentWeek(app);
  // The current week is compared unrounded, so a course with start 3 and end 10 shows in weeks 3
  // through 10 and is blanked in week 2.
  const double c = common::Val(common::Trim(store.Text(text::CurrentWeek)));
  for (int i = 0; i < kCells; ++i) {
    const double s = common::Val(common::Trim(store.StartWeek(parity, i)));
    const double e = common::Val(common::Trim(store.EndWeek(parity, i)));
    // A subject is shown only when start <= current <= end.
    if (s > c || e < c)
      f.GridCell(i).Caption(std::string(kHiddenCellText));
    else
      f.GridCell(i).Caption(store.Subject(parity, i));
  }
  app.CourseEditor().FillNameAndWeekRangesButton.Value(true);
  app.CourseEditor().MousePointer(forms::MousePointer::Default);
}

void FillNameAndWeekRanges(App& app) {
  const std::string name = common::Trim(app.CourseEditor().TimetableNameBox.Text());
  app.MainWindow().TimetableNameLabel.Caption(name);
  // The trimmed name is also stored as TimetableName, so it is saved with TextList.
  app.Store().SetText(text::TimetableName, name);
  FillWeekRangeLines(app, ParityOfCurrentWeek(app));
}

void FillGridAllCourses(App& app) {
  ui::MainWindow& f = app.MainWindow();
  const Parity parity = ParityOfCurrentWeek(app);
  for (int i = 0; i < kCells; ++i) f.GridCell(i).Caption(app.Store().Subject(parity, i));
  FillWeekRangeLines(app, parity);
}

// Unlike FillWeekRangeLines, this function never makes a line visible, and it trims the week texts
// before joining them.
void AnnotateWeekRanges(App& app) {
  ui::MainWindow& f = app.MainWindow();
  SettingsStore& store = app.Store();
  const Parity parity = ParityOfCurrentWeek(app);
  for (int i = 0; i < kCells; ++i) {
    forms::Label& line = f.WeekRangeLine(i);
    if (common::Trim(f.GridCell(i).Caption()).empty())
      line.Visible(false);
    else
      line.Caption(common::Trim(store.StartWeek(parity, i)) + "--" +
                   common::Trim(store.EndWeek(parity, i)));
  }
}

void RefreshGrid(App& app) {
  // Any value other than "0", including an empty one, selects the all-courses button.
  if (app.Store().Flag(flag::ShowAllCourses) == "0")
    app.CourseEditor().FillGridThisWeekButton.Value(true);
  else
    app.CourseEditor().FillGridAllCoursesButton.Value(true);
}

std::optional<int> TodayWeekdayIndex(App& app) {
  static constexpr const char* kNames[] = {"星期一", "星期二", "星期三", "星期四",
                                           "星期五", "星期六", "星期日"};
  // Index 0 is Monday. If the long weekday name matches none of the seven texts exactly, the
  // result is nullopt.
  const std::string name = desktop::LongWeekdayName(app.desk().clock().Now().date);
  for (int d = 0; d < 7; ++d)
    if (name == kNames[d]) return d;
  return std::nullopt;
}

void HighlightToday(App& app, int d) {
  ui::MainWindow& f = app.MainWindow();
  f.WeekdayHeader(d).ForeColor(kRed);
  for (int k = 0; k < 7; ++k)
    if (k != d) f.WeekdayHeader(k).ForeColor(kBlue);
  for (int p = 0; p < 5; ++p) f.WeekRangeLine(5 * d + p).ForeColor(kRed);
  for (int i = 0; i < kCells; ++i)
    if (i / 5 != d) f.WeekRangeLine(i).ForeColor(kGreen);
}

}  // namespace orvenda
