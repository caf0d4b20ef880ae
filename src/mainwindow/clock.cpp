/*
 * Formats one moment two ways: the clock line puts the weekday before an hh:mm:ss time, while the
 * tooltip puts the desktop's long time before the weekday.
 */
#include "mainwindow/clock.h"

namespace orvenda {

std::string MainClockLine(const desktop::DateTime& now) {
  return "<*>现在是：" + desktop::FormatDateTime(now, "yyyy年mm月dd日") + " " +
         desktop::LongWeekdayName(now.date) + " " + desktop::FormatDateTime(now, "hh:mm:ss");
}

std::string MainClockTooltip(const desktop::DateTime& now) {
  return "现在是：" + desktop::FormatDateTime(now, "yyyy年mm月dd日") + " " +
         desktop::LongTime(now) + " " + desktop::LongWeekdayName(now.date);
}

}  // namespace orvenda
