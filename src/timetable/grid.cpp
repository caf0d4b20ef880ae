#include "timetable/grid.h"

#include <cmath>
#include <limits>

#include "common/text.h"
#include "courseeditor/form10.h"
#include "desktop/calendar.h"
#include "mainwindow/form1.h"
#include "store/settings_store.h"

namespace orvenda {

namespace {

constexpr int kCells = 35;
constexpr forms::Color kRed = 0xFF, kBlue = 0xFF0000, kGreen = 0x8000;

// The three lists of one parity.
struct WeekLists {
  forms::ComboBox& subjects;
  forms::ComboBox& starts;
  forms::ComboBox& ends;
};

WeekLists ListsFor(App& app, bool odd) {
  return odd ? WeekLists{StoreList(app, 1), StoreList(app, 5), StoreList(app, 6)}
             : WeekLists{StoreList(app, 4), StoreList(app, 7), StoreList(app, 8)};
}

// The grid takes the week's parity from the stored current week, which follows the date every
// second, so a new week shows its own odd or even timetable at once.
WeekLists ListsOfCurrentWeek(App& app) {
  return ListsFor(app, WeekIsOdd(StoreList(app, 3).List(text::CurrentWeek)));
}

// A line shows its cell's weeks when the cell shows a subject and is hidden otherwise.
void FillWeekRangeLines(App& app, const WeekLists& lists) {
  ui::Form1& f = app.Form1();
  for (int i = 0; i < kCells; ++i) {
    forms::Label& line = f.WeekRangeLine(i);
    if (common::Trim(f.GridCell(i).Caption()).empty()) {
      line.Visible(false);
    } else {
      line.Visible(true);
      line.Caption(lists.starts.List(i) + "--" + lists.ends.List(i));
    }
  }
}

}  // namespace

bool WeekIsOdd(std::string_view weekText) {
  const double w = common::RoundHalfEven(common::Val(common::Trim(weekText)));
  // A week beyond the range of the week numbers counts as even.
  if (!(std::fabs(w) <= std::numeric_limits<int32_t>::max())) return false;
  return static_cast<int64_t>(w) % 2 != 0;
}

void FillGridThisWeek(App& app) {
  ui::Form1& f = app.Form1();
  const WeekLists lists = ListsOfCurrentWeek(app);
  const double c = common::Val(common::Trim(StoreList(app, 3).List(text::CurrentWeek)));
  for (int i = 0; i < kCells; ++i) {
    const double s = common::Val(common::Trim(lists.starts.List(i)));
    const double e = common::Val(common::Trim(lists.ends.List(i)));
    if (s > c || e < c)
      f.GridCell(i).Caption(std::string(kHiddenCellText));
    else
      f.GridCell(i).Caption(lists.subjects.List(i));
  }
  app.Form10().Command3.Value(true);
  app.Form10().MousePointer(forms::MousePointer::Default);
}

void FillNameAndWeekRanges(App& app) {
  const std::string name = common::Trim(app.Form10().Text16.Text());
  app.Form1().Label92.Caption(name);
  StoreList(app, 3).List(text::TimetableName, name);
  FillWeekRangeLines(app, ListsOfCurrentWeek(app));
}

void FillGridAllCourses(App& app) {
  ui::Form1& f = app.Form1();
  const WeekLists lists = ListsOfCurrentWeek(app);
  for (int i = 0; i < kCells; ++i) f.GridCell(i).Caption(lists.subjects.List(i));
  FillWeekRangeLines(app, lists);
}

void AnnotateWeekRanges(App& app) {
  ui::Form1& f = app.Form1();
  const WeekLists lists = ListsOfCurrentWeek(app);
  for (int i = 0; i < kCells; ++i) {
    forms::Label& line = f.WeekRangeLine(i);
    if (common::Trim(f.GridCell(i).Caption()).empty())
      line.Visible(false);
    else
      line.Caption(common::Trim(lists.starts.List(i)) + "--" + common::Trim(lists.ends.List(i)));
  }
}

void RefreshGrid(App& app) {
  if (StoreList(app, 2).List(flag::ShowAllCourses) == "0")
    app.Form10().Command5.Value(true);
  else
    app.Form10().Command4.Value(true);
}

std::optional<int> TodayWeekdayIndex(App& app) {
  static constexpr const char* kNames[] = {"星期一", "星期二", "星期三", "星期四",
                                           "星期五", "星期六", "星期日"};
  const std::string name = desktop::LongWeekdayName(app.desk().clock().Now().date);
  for (int d = 0; d < 7; ++d)
    if (name == kNames[d]) return d;
  return std::nullopt;
}

void HighlightToday(App& app, int d) {
  ui::Form1& f = app.Form1();
  f.WeekdayHeader(d).ForeColor(kRed);
  for (int k = 0; k < 7; ++k)
    if (k != d) f.WeekdayHeader(k).ForeColor(kBlue);
  for (int p = 0; p < 5; ++p) f.WeekRangeLine(5 * d + p).ForeColor(kRed);
  for (int i = 0; i < kCells; ++i)
    if (i / 5 != d) f.WeekRangeLine(i).ForeColor(kGreen);
}

}  // namespace orvenda
