// The main window's clock texts.
#pragma once

#include <string>

#include "desktop/calendar.h"

namespace orvenda {

// "<*>现在是：2026年09月07日 星期一 08:00:00", the clock line.
std::string MainClockLine(const desktop::DateTime& now);
// "现在是：2026年09月07日 8:00:00 星期一", the tooltips of the day-part and corner labels.
std::string MainClockTooltip(const desktop::DateTime& now);

}  // namespace orvenda
