// The timetable grid of the main window: the fills for the current week, the week-range lines,
// the timetable name and today's highlight.
#pragma once

#include <optional>
#include <string_view>

namespace orvenda {

class App;

// Only the courses taught in the current week, then the timetable name and the week-range lines
// (the course editor's hidden Command5).
void FillGridThisWeek(App& app);
// Every course of the displayed week's parity, with its week-range lines (Command4).
void FillGridAllCourses(App& app);
// The timetable name from the course editor's box and the week-range lines (Command3).
void FillNameAndWeekRanges(App& app);
// The week-range lines as the main window's load writes them (Form1's hidden Command1).
void AnnotateWeekRanges(App& app);
// Presses FillGridThisWeek when ShowAllCourses is exactly "0", else FillGridAllCourses.
void RefreshGrid(App& app);

// True when a week text, trimmed and rounded to a whole number, is odd: the odd-week lists.
bool WeekIsOdd(std::string_view weekText);

// Today's weekday, Monday 0 to Sunday 6, by the system's long weekday name of today.
std::optional<int> TodayWeekdayIndex(App& app);

// Colours weekday d's header and five week-range lines red, the other headers blue and the other
// week-range lines green.
void HighlightToday(App& app, int d);

}  // namespace orvenda
