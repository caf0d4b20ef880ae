/*
 * Gives the desktop's date and time. With no start text, or one ParseStart rejects, Now reads the
 * system's local time; otherwise the constructor keeps the start as a millisecond serial, and Now
 * adds the steady clock's milliseconds since construction to it and converts back.
 */
#include "qtview/clock.h"

#include <cstdio>
#include <ctime>

namespace orvenda::qtview {

std::optional<desktop::DateTime> LocalClock::ParseStart(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  // Six means all six fields were read and nothing followed; any character after the seconds fills
  // `tail` and makes it seven.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  if (!desktop::IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  desktop::DateTime t;
  t.date = {y, mo, d};
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

LocalClock::LocalClock(std::optional<std::string> start)
    : startedAt_(std::chrono::steady_clock::now()) {
  if (!start) return;
  if (const auto t = ParseStart(*start))
    startMs_ = desktop::MillisecondSerial(*t);
  else
    std::fprintf(stderr,
                 "ORVENDA_CLOCK_START \"%s\" is not yyyy-mm-dd hh:mm:ss; using the local time\n",
                 start->c_str());
}

desktop::DateTime LocalClock::Now() const {
  if (startMs_) {
    // The steady clock keeps a given start running evenly even if the system time is changed.
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - startedAt_)
                            .count();
    return desktop::FromMillisecondSerial(*startMs_ + passed);
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  desktop::DateTime t;
  t.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  // Clamps a leap second's 60 to the 0–59 range.
  t.second = std::min(local.tm_sec, 59);
  // The sub-second part of the same time point the other fields came from.
  t.millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return t;
}

}  // namespace orvenda::qtview
