/*
 * Checks the desktop calendar helpers against fixed tables: weekday numbering and names, dates to
 * day serials and back, date validity, the short date, long time and default forms, pattern
 * formatting, parsing of year-first and month-first texts, and differences in days, weeks and
 * months. Most tests loop over a table and stream the failing case through Show, so a failure
 * names its date. ConsecutiveSerialsAreConsecutiveDays builds its expected dates with IsValidDate,
 * so it relies on the rules ValidDates pins down.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "desktop/calendar.h"

using namespace orvenda;

namespace {

using desktop::Date;
using desktop::DateTime;

// Writes the date unpadded as year-month-day for failure messages without going through ShortDate,
// so a fault in ShortDate cannot also garble the message.
std::string Show(Date d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(CalendarTest, WeekdayNamesOverAWeek) {
  const std::vector<std::string> names = {"星期一", "星期二", "星期三", "星期四",
                                          "星期五", "星期六", "星期日"};
  // The start must be a Monday: the loop expects WeekdayMonday0 to give k for the day k after it,
  // 0 for Monday through 6 for Sunday.
  const Date monday{2026, 12, 7};
  for (int k = 0; k < 7; ++k) {
    const Date day = desktop::AddDays(monday, k);
    EXPECT_EQ(desktop::WeekdayMonday0(day), k) << Show(day);
    EXPECT_EQ(desktop::LongWeekdayName(day), names[static_cast<size_t>(k)]) << Show(day);
  }
}

TEST(CalendarTest, KnownWeekdays) {
  struct Case {
    Date date;
    std::string name;
  };
  // The cases reach year 1 and year 9999, the ends of the range ValidDates accepts, and the day of
  // serial 0.
  const std::vector<Case> cases = {
      {{2026, 12, 12}, "星期六"}, {{2026, 3, 9}, "星期一"},   {{2000, 1, 1}, "星期六"},
      {{1970, 1, 1}, "星期四"},   {{2024, 2, 29}, "星期四"},  {{1899, 12, 30}, "星期六"},
      {{1, 1, 1}, "星期一"},      {{9999, 12, 31}, "星期五"},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::LongWeekdayName(c.date), c.name) << Show(c.date);
}

TEST(CalendarTest, DaySerialsAndBack) {
  struct Case {
    Date date;
    int64_t serial;
  };
  // Serial 0 is the first case's day, and serials count days from it, negative before it. Each
  // case is checked both ways, so DaySerial and FromDaySerial must be exact inverses over the
  // whole span.
  const std::vector<Case> cases = {
      {{1899, 12, 30}, 0},       {{1900, 1, 1}, 2},       {{1970, 1, 1}, 25569},
      {{2000, 1, 1}, 36526},     {{2026, 12, 12}, 46368}, {{1, 1, 1}, -693593},
      {{9999, 12, 31}, 2958465},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop::DaySerial(c.date), c.serial) << Show(c.date);
    EXPECT_EQ(desktop::FromDaySerial(c.serial), c.date) << c.serial;
  }
}

TEST(CalendarTest, ConsecutiveSerialsAreConsecutiveDays) {
  // Every day from 1890 to 2110: the next serial is the next valid day of the calendar.
  Date expected{1890, 1, 1};
  // No serial bound is set: the loop ends once the expected date, moved one valid day per serial,
  // reaches the end year. ASSERT stops at the first mismatch instead of flooding tens of thousands
  // of failures.
  for (int64_t serial = desktop::DaySerial(expected); expected.year < 2110; ++serial) {
    const Date got = desktop::FromDaySerial(serial);
    ASSERT_EQ(got, expected) << serial;
    ASSERT_TRUE(desktop::IsValidDate(got.year, got.month, got.day)) << Show(got);
    // The next day is found by trying day + 1, then the first of the next month, then the first of
    // the next year, so month lengths and leap years come from IsValidDate rather than from a
    // table here.
    if (desktop::IsValidDate(expected.year, expected.month, expected.day + 1)) {
      ++expected.day;
    } else if (expected.month < 12) {
      expected = Date{expected.year, expected.month + 1, 1};
    } else {
      expected = Date{expected.year + 1, 1, 1};
    }
  }
  // AddDays going backwards across a month end: 9 days back from day 9 of March lands on 28
  // February in a non-leap year.
  EXPECT_EQ(desktop::AddDays({2026, 3, 9}, -9), (Date{2026, 2, 28}));
  EXPECT_EQ(desktop::AddDays({2024, 2, 28}, 366), (Date{2025, 2, 28}));
}

TEST(CalendarTest, ValidDates) {
  struct Case {
    int y, m, d;
    bool valid;
  };
  // Years 0 and 10000 are rejected, so years run from 1 to 9999; 1900 has no leap day while 2000
  // and 2024 do.
  const std::vector<Case> cases = {
      {2026, 3, 9, true},  {2024, 2, 29, true},  {2026, 2, 29, false}, {1900, 2, 29, false},
      {2000, 2, 29, true}, {2026, 4, 30, true},  {2026, 4, 31, false}, {2026, 12, 31, true},
      {2026, 0, 1, false}, {2026, 13, 1, false}, {2026, 1, 0, false},  {2026, 1, 32, false},
      {0, 1, 1, false},    {10000, 1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop::IsValidDate(c.y, c.m, c.d), c.valid) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(CalendarTest, SystemForms) {
  EXPECT_EQ(desktop::ShortDate({2026, 3, 9}), "2026-3-9");
  EXPECT_EQ(desktop::ShortDate({2026, 12, 31}), "2026-12-31");

  const DateTime morning{{2026, 3, 9}, 9, 5, 7};
  EXPECT_EQ(desktop::LongTime(morning), "9:05:07");
  EXPECT_EQ(desktop::LongTime({{2026, 3, 9}, 23, 59, 59}), "23:59:59");
  EXPECT_EQ(desktop::LongTime({{2026, 3, 9}, 0, 0, 0}), "0:00:00");

  // The default form drops the time only when hour, minute and second are all zero; the last case
  // shows that a nonzero fifth field alone does not bring the time back.
  EXPECT_EQ(desktop::DefaultDateTime(morning), "2026-3-9 9:05:07");
  EXPECT_EQ(desktop::DefaultDateTime({{2026, 3, 9}, 0, 0, 1}), "2026-3-9 0:00:01");
  EXPECT_EQ(desktop::DefaultDateTime({{2026, 3, 9}, 0, 0, 0}), "2026-3-9");
  EXPECT_EQ(desktop::DefaultDateTime({{2026, 3, 9}, 0, 0, 0, 400}), "2026-3-9");
}

TEST(CalendarTest, FormatPatterns) {
  const DateTime value{{2026, 3, 9}, 9, 5, 7};
  const DateTime late{{2026, 11, 23}, 21, 45, 30};
  struct Case {
    DateTime value;
    std::string pattern, out;
  };
  // mm reads as minutes right after an hour token and as month elsewhere, and nn always means
  // minutes. A day token between them ends the hour's hold, so the second mm in "hh:mm dd mm" is
  // the month. Upper-case tokens read like lower-case ones, and other characters are copied
  // unchanged.
  const std::vector<Case> cases = {
      {value, "yyyy年m月d日", "2026年3月9日"},
      {value, "yyyy年mm月dd日", "2026年03月09日"},
      {late, "yyyy年m月d日", "2026年11月23日"},
      {value, "hh:mm:ss", "09:05:07"},
      {late, "hh:mm:ss", "21:45:30"},
      {value, "h:m:s", "9:5:7"},
      {value, "yyyy-mm-dd", "2026-03-09"},
      {value, "YYYY-MM-DD", "2026-03-09"},
      {value, "yy/m/d", "26/3/9"},
      {value, "hh时mm分", "09时05分"},  // minutes after an hour, literals between
      {value, "mm/dd hh:nn", "03/09 09:05"},
      {value, "hh:mm dd mm", "09:05 09 03"},      // a day token ends the hour's reach
      {value, "现在是 yyyy年", "现在是 2026年"},  // other characters copied
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop::FormatDateTime(c.value, c.pattern), c.out) << c.pattern;
  }
}

TEST(CalendarTest, ParsesShortDateAndMonthFirstTexts) {
  struct Case {
    std::string text;
    std::optional<Date> date;
  };
  // Accepted shapes: year, month, day with a single separator kind among dash, slash and dot;
  // month/day/year with slashes. Blanks around the text or around items are allowed. Impossible
  // days, mixed separators, too few or too many items, trailing characters and signs give nullopt.
  const std::vector<Case> cases = {
      {"2026-3-9", Date{2026, 3, 9}},
      {"2026-03-09", Date{2026, 3, 9}},
      {"2026/3/9", Date{2026, 3, 9}},
      {"2026.3.9", Date{2026, 3, 9}},
      {"  2026-12-31  ", Date{2026, 12, 31}},
      {"2024-2-29", Date{2024, 2, 29}},
      {"3/9/2026", Date{2026, 3, 9}},
      {"12/31/2026", Date{2026, 12, 31}},
      {"02/29/2024", Date{2024, 2, 29}},
      {" 3/9/2026", Date{2026, 3, 9}},  // items joined as stored, blanks and all
      {"3 / 9 / 2026", Date{2026, 3, 9}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"2026-2-30", std::nullopt},
      {"2/30/2026", std::nullopt},
      {"2026-2-29", std::nullopt},
      {"2026-13-1", std::nullopt},
      {"13/1/2026", std::nullopt},
      {"2026-3", std::nullopt},
      {"2026-3-9-1", std::nullopt},
      {"2026-3-9x", std::nullopt},
      {"2026-3/9", std::nullopt},
      {"2026--9", std::nullopt},
      {"//2026", std::nullopt},
      {"-2026-3-9", std::nullopt},
      {"2026-+3-9", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::ParseDate(c.text), c.date) << "[" << c.text << "]";
}

// ParseDate must read back whatever ShortDate writes.
TEST(CalendarTest, ShortDateReadsBack) {
  for (const Date d : {Date{2026, 3, 9}, Date{2026, 12, 31}, Date{1999, 1, 1}}) {
    EXPECT_EQ(desktop::ParseDate(desktop::ShortDate(d)), d);
  }
}

TEST(CalendarTest, DateDifferences) {
  struct Case {
    Date from, to;
    int64_t days, weeks, months;
  };
  // Weeks are days divided by 7, truncated toward zero: 13 days give 1, 14 give 2, -8 gives -1, -6
  // gives 0. Months count month boundaries crossed, not elapsed time: one day across a month end
  // counts 1, while 30 days within one month count 0.
  const std::vector<Case> cases = {
      {{2026, 3, 9}, {2026, 3, 9}, 0, 0, 0},
      {{2026, 1, 31}, {2026, 2, 1}, 1, 0, 1},   // across a month boundary
      {{2025, 12, 31}, {2026, 1, 1}, 1, 0, 1},  // across a year boundary
      {{2024, 2, 28}, {2024, 3, 1}, 2, 0, 1},   // leap day
      {{2026, 3, 1}, {2026, 3, 31}, 30, 4, 0},  // same month
      {{2026, 3, 1}, {2026, 3, 14}, 13, 1, 0},
      {{2026, 3, 1}, {2026, 3, 15}, 14, 2, 0},
      {{2026, 1, 15}, {2027, 3, 1}, 410, 58, 14},
      {{2026, 3, 9}, {2026, 3, 1}, -8, -1, 0},  // negative: remainder dropped toward zero
      {{2026, 3, 9}, {2026, 3, 3}, -6, 0, 0},
      {{2026, 3, 10}, {2025, 3, 9}, -366, -52, -12},
      {{2026, 1, 1}, {2025, 12, 31}, -1, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop::DateDiffDays(c.from, c.to), c.days) << Show(c.from) << " " << Show(c.to);
    EXPECT_EQ(desktop::DateDiffWeeks(c.from, c.to), c.weeks) << Show(c.from) << " " << Show(c.to);
    EXPECT_EQ(desktop::DateDiffMonths(c.from, c.to), c.months) << Show(c.from) << " " << Show(c.to);
  }
}

}  // namespace
