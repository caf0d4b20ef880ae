// The desktop's clock: the local date and time. For unattended end-to-end runs,
// ORVENDA_CLOCK_START="yyyy-mm-dd hh:mm:ss" starts the clock at that moment; it runs on in
// real time from there.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "desktop/services.h"

namespace orvenda::qtview {

class LocalClock : public desktop::Clock {
 public:
  // start: the text of ORVENDA_CLOCK_START, or nullopt for the local time. A text that is no
  // valid date and time is reported on standard error and the local time is used.
  explicit LocalClock(std::optional<std::string> start);
  desktop::DateTime Now() const override;

  // "yyyy-mm-dd hh:mm:ss" read strictly; nullopt when it is not a real moment.
  static std::optional<desktop::DateTime> ParseStart(const std::string& text);

 private:
  std::optional<int64_t> startMs_;  // milliseconds since the day serial 0
  std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace orvenda::qtview
