/*
 * Reads the system's calendar clock in whole microseconds, and the local zone's offset at this
 * moment, daylight saving included.
 */
#include "platform/device/clock.h"

#include <ctime>

namespace platform {

IClock::TimePoint SystemClock::UtcNow() const {
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace platform
