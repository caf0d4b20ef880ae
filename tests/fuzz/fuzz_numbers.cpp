// The readers of numbers, dates and characters in the store's texts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/text.h"
#include "desktop/calendar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvenda;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = common::Val(text);
  if (std::isnan(value)) std::abort();
  // A number written by Str reads back as itself, to its 15 significant digits.
  if (std::isfinite(value)) {
    const double again = common::Val(common::Str(value));
    if (std::fabs(again - value) > std::fabs(value) * 1e-14) std::abort();
  }
  try {
    (void)common::CInt(value);
    (void)common::CLng(value);
  } catch (const std::overflow_error&) {
  }
  (void)common::Trim(text);
  const size_t length = common::Len(text);
  if (common::Left(text, length) != text || common::Right(text, length) != text) std::abort();
  (void)common::Mid(text, 1 + size % 7, size % 5);
  if (const auto date = desktop::ParseDate(text)) {
    // A date read names a real day, which every date routine takes.
    if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31) std::abort();
    (void)desktop::ShortDate(*date);
    (void)desktop::LongWeekdayName(*date);
    (void)desktop::DateDiffDays(*date, desktop::Date{});
    (void)desktop::DateDiffMonths(desktop::Date{}, *date);
  }
  return 0;
}
