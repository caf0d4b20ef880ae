// The calendar and the date and time forms of a Chinese (zh-CN) system, the same whatever the
// host's locale: weekday names "星期一".."星期日", the short date "yyyy-M-d", the time "H:mm:ss".
// Dates are proleptic Gregorian.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvenda::desktop {

struct Date {
  int year = 1899;
  int month = 12;
  int day = 30;
  auto operator<=>(const Date&) const = default;
};

struct DateTime {
  Date date;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// A real calendar day: month 1..12, day within the month (leap years counted), year 1..9999.
bool IsValidDate(int year, int month, int day);

// Days since 1899-12-30 (serial 0); negative before it.
int64_t DaySerial(Date date);
Date FromDaySerial(int64_t serial);
Date AddDays(Date date, int64_t days);

// Monday 0 .. Sunday 6.
// A date and time as milliseconds since day serial 0, and back.
int64_t MillisecondSerial(const DateTime& value);
DateTime FromMillisecondSerial(int64_t ms);

int WeekdayMonday0(Date date);
// "星期一" .. "星期日".
std::string LongWeekdayName(Date date);

// The short date, "yyyy-M-d": "2026-3-9".
std::string ShortDate(Date date);
// The time, "H:mm:ss": "9:05:07".
std::string LongTime(const DateTime& value);
// Short date, a blank, time; a value at exactly midnight (00:00:00) shows the date alone.
std::string DefaultDateTime(const DateTime& value);

// Formats by a pattern of the tokens yyyy (year), yy (two-digit year), m/mm (month, or minutes
// when the last token before it was h/hh), d/dd, h/hh (24-hour), n/nn (minutes), s/ss; the
// doubled forms pad to two digits. Tokens are read case-insensitively; every other character is
// copied as it is: "yyyy年m月d日", "hh:mm:ss".
std::string FormatDateTime(const DateTime& value, std::string_view pattern);

// Reads a date by the system's rules: year first "yyyy-M-d" (also with '/' or '.' between the
// parts) or month first "M/d/yyyy"; blanks around the text and around its parts are ignored.
// A text that is no date or names no real day gives nullopt.
std::optional<Date> ParseDate(std::string_view text);

// Midnights crossed from `from` to `to`; negative when `to` lies before `from`.
int64_t DateDiffDays(Date from, Date to);
// Whole weeks: the days divided by 7, the remainder dropped (toward zero).
int64_t DateDiffWeeks(Date from, Date to);
// Calendar month boundaries crossed: (to.year - from.year) * 12 + to.month - from.month.
int64_t DateDiffMonths(Date from, Date to);

}  // namespace orvenda::desktop
