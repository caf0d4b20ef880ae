/*
 * Converts between calendar dates, day serials counted from 1899-12-30 and millisecond serials,
 * and formats and parses dates. DaysFromCivil and FromDaySerial are a closed-form pair over
 * 400-year eras of years that begin in March, shifted by kUnixEpochSerial so that serial 0 is
 * 1899-12-30. AddDays, the date differences and the weekday all go through them. FormatDateTime
 * reads a pattern token by token and keeps one flag telling whether m means minutes; ParseDate
 * splits on the first separator it finds and picks the field order from digit counts.
 */
#include "desktop/calendar.h"

#include <array>
#include <cctype>
#include <vector>

namespace orvenda::desktop {

namespace {

// 2024 and 2000 are leap years; 1900 is not.
bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  // month must be 1..12 here; IsValidDate checks the month before calling.
  return kDays[static_cast<size_t>(month - 1)];
}

// Days from 1970-01-01 to a proleptic Gregorian date (civil-from-days in reverse).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years start in March, so January and February count in the year before and the leap day falls
  // last.
  y -= m <= 2;
  // This is floor division by 400, also for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The day of the March-based year; months follow a 31/30 pattern that (153 * month + 2) / 5 sums
  // up. Example: 2000-03-01 gives era 5, yoe 0, doy 0 and days 5 * 146097 - 719468 = 11017, which
  // is serial 36586.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The constant makes 1970-01-01 give 0: for that date doe is 135080 and era * 146097 is 584388,
  // together 719468.
  return era * 146097 + doe - 719468;
}

// Serial of 1970-01-01.
constexpr int64_t kUnixEpochSerial = 25569;

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  // Only one-digit values are padded: 5 gives "05" and 123 stays "123".
  if (text.size() < 2) text.insert(0, 1, '0');
  return text;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999) return false;
  if (month < 1 || month > 12) return false;
  // The month is checked before DaysInMonth, which indexes a 12-entry table by it.
  return day >= 1 && day <= DaysInMonth(year, month);
}

int64_t DaySerial(Date date) {
  return DaysFromCivil(date.year, date.month, date.day) + kUnixEpochSerial;
}

Date FromDaySerial(int64_t serial) {
  // z counts days in the same March-based eras as DaysFromCivil. Example: serial 36586 gives z
  // 730485, era 5, doe 0, day 1, month 3 and year 2000.
  const int64_t z = serial - kUnixEpochSerial + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The leap days inside the era are taken out so that yoe stays 0..399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the next civil year.
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return Date{year, month, day};
}

Date AddDays(Date date, int64_t days) { return FromDaySerial(DaySerial(date) + days); }

int WeekdayMonday0(Date date) {
  // 1970-01-01 was a Thursday (3).
  const int64_t days = DaysFromCivil(date.year, date.month, date.day);
  // The second modulo keeps the result 0..6 before 1970: 1969-12-31 has days -1 and gives 2,
  // Wednesday.
  return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

std::string LongWeekdayName(Date date) {
  static constexpr std::array<const char*, 7> kNames = {"星期一", "星期二", "星期三", "星期四",
                                                        "星期五", "星期六", "星期日"};
  return kNames[static_cast<size_t>(WeekdayMonday0(date))];
}

std::string ShortDate(Date date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
         std::to_string(date.day);
}

std::string LongTime(const DateTime& value) {
  return std::to_string(value.hour) + ":" + TwoDigits(value.minute) + ":" + TwoDigits(value.second);
}

std::string DefaultDateTime(const DateTime& value) {
  // The value is shown to the second; milliseconds play no part.
  if (value.hour == 0 && value.minute == 0 && value.second == 0) return ShortDate(value.date);
  return ShortDate(value.date) + " " + LongTime(value);
}

std::string FormatDateTime(const DateTime& value, std::string_view pattern) {
  std::string out;
  bool afterHour = false;  // the last token was h or hh: a following m means minutes
  size_t i = 0;
  while (i < pattern.size()) {
    // Letters are lowercased, so "YYYY" and "yyyy" read alike. A run holds at most two letters, so
    // "ddd" is dd followed by d: day 9 gives "099".
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
    size_t run = 1;
    if (c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 'n' || c == 's') {
      while (i + run < pattern.size() && run < 2 &&
             std::tolower(static_cast<unsigned char>(pattern[i + run])) == c) {
        ++run;
      }
    }
    const bool doubled = run == 2;
    switch (c) {
      case 'y':
        // A run of four y's is the only way to get the full year, and run is set to 4 to skip them
        // all; "yyy" gives yy followed by a lone y copied as it is.
        if (pattern.size() - i >= 4 &&
            std::tolower(static_cast<unsigned char>(pattern[i + 2])) == 'y' &&
            std::tolower(static_cast<unsigned char>(pattern[i + 3])) == 'y') {
          out += std::to_string(value.date.year);
          run = 4;
        } else if (doubled) {
          // Adding 100 keeps the two digits non-negative for any year.
          out += TwoDigits(((value.date.year % 100) + 100) % 100);
        } else {
          out += pattern[i];  // a lone y is no token here
          // This break leaves the switch with afterHour unchanged.
          break;
        }
        afterHour = false;
        break;
      case 'm': {
        // Literal characters do not clear afterHour, so "h:m" gives the hour, ':' and the minutes,
        // while "m/d" gives the month.
        const int number = afterHour ? value.minute : value.date.month;
        out += doubled ? TwoDigits(number) : std::to_string(number);
        afterHour = false;
        break;
      }
      case 'd':
        out += doubled ? TwoDigits(value.date.day) : std::to_string(value.date.day);
        afterHour = false;
        break;
      case 'h':
        out += doubled ? TwoDigits(value.hour) : std::to_string(value.hour);
        afterHour = true;
        break;
      case 'n':
        out += doubled ? TwoDigits(value.minute) : std::to_string(value.minute);
        afterHour = false;
        break;
      case 's':
        out += doubled ? TwoDigits(value.second) : std::to_string(value.second);
        afterHour = false;
        break;
      default:
        // Any other character is copied, and afterHour keeps its value.
        out += pattern[i];
        break;
    }
    i += run;
  }
  return out;
}

namespace {

// One part of a date text: digits with blanks around them.
struct Part {
  int value = 0;
  size_t digits = 0;
};

std::optional<Part> ReadPart(std::string_view text) {
  // Only blanks are trimmed; text that is all blanks or empty gives nullopt.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(' ');
  const std::string_view digits = text.substr(first, last - first + 1);
  // At most four digits, so the value never exceeds 9999.
  if (digits.size() > 4) return std::nullopt;
  Part part;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    part.value = part.value * 10 + (c - '0');
  }
  part.digits = digits.size();
  return part;
}

std::optional<Date> Checked(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) return std::nullopt;
  return Date{year, month, day};
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
  // Only the first separator found splits the text: "2026-3/9" gives two pieces and so nullopt.
  const size_t separatorAt = text.find_first_of("-/.");
  if (separatorAt == std::string_view::npos) return std::nullopt;
  const char separator = text[separatorAt];

  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t next = text.find(separator, start);
    // A substr with npos takes the rest of the text.
    pieces.push_back(text.substr(start, next == std::string_view::npos ? next : next - start));
    if (next == std::string_view::npos) break;
    start = next + 1;
  }
  if (pieces.size() != 3) return std::nullopt;

  std::array<Part, 3> parts;
  for (size_t k = 0; k < 3; ++k) {
    const auto part = ReadPart(pieces[k]);
    if (!part) return std::nullopt;
    parts[k] = *part;
  }

  // A four-digit year must come first, or last with '/': "2026-3-9" and "3/9/2026" both give
  // 2026-3-9, while "26-3-9" gives nullopt.
  if (parts[0].digits == 4 && parts[1].digits <= 2 && parts[2].digits <= 2) {
    return Checked(parts[0].value, parts[1].value, parts[2].value);  // year first
  }
  if (separator == '/' && parts[0].digits <= 2 && parts[1].digits <= 2 && parts[2].digits == 4) {
    return Checked(parts[2].value, parts[0].value, parts[1].value);  // month first
  }
  return std::nullopt;
}

int64_t DateDiffDays(Date from, Date to) { return DaySerial(to) - DaySerial(from); }

// Integer division truncates toward zero: -8 days gives -1.
int64_t DateDiffWeeks(Date from, Date to) { return DateDiffDays(from, to) / 7; }

int64_t DateDiffMonths(Date from, Date to) {
  // Day numbers play no part: January 31 to February 1 gives 1.
  return (static_cast<int64_t>(to.year) - from.year) * 12 + to.month - from.month;
}

namespace {
constexpr int64_t kDayMs = 86'400'000;
}  // namespace

int64_t MillisecondSerial(const DateTime& t) {
  // The time of day is widened to 64 bits before it is added to the day's milliseconds.
  return DaySerial(t.date) * kDayMs + ((t.hour * 60 + t.minute) * 60 + t.second) * int64_t{1000} +
         t.millisecond;
}

DateTime FromMillisecondSerial(int64_t ms) {
  // C++ division truncates toward zero, so a negative ms is moved down one day to keep rest in
  // 0..86399999. Example: -1 gives 1899-12-29 23:59:59.999.
  int64_t day = ms / kDayMs, rest = ms % kDayMs;
  if (rest < 0) {
    rest += kDayMs;
    --day;
  }
  DateTime t;
  t.date = FromDaySerial(day);
  t.hour = static_cast<int>(rest / 3'600'000);
  t.minute = static_cast<int>(rest / 60'000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

}  // namespace orvenda::desktop
