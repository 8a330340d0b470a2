/*
 * Converts Unix seconds to dates and compares them with the clock passed in; the window test and
 * the countdown share the cap in `FromUnixTime`.
 */
#include "framework/time/time_helper.h"

#include <algorithm>

namespace framework {

IClock::TimePoint TimeHelper::FromUnixTime(uint64_t unixTime) {
  constexpr uint64_t kEndOfYear9999 = 253'402'300'799;
  // Capped while still unsigned, as a huge value could turn negative in the signed duration.
  return epoch + std::chrono::seconds(std::min(unixTime, kEndOfYear9999));
}

std::chrono::local_seconds TimeHelper::FromUnixTimeToLocal(const IClock& clock, int64_t unixTime) {
  return std::chrono::local_seconds(std::chrono::seconds(unixTime) + clock.LocalOffset());
}

bool TimeHelper::IsAvailable(const IClock& clock, uint64_t availableFrom, uint64_t availableTo) {
  const IClock::TimePoint now = clock.UtcNow();
  return FromUnixTime(availableFrom) <= now && now < FromUnixTime(availableTo);
}

std::chrono::seconds TimeHelper::TimeUntil(const IClock& clock, uint64_t unixTime) {
  // Rounds up: 1.2 seconds left give 2, so 0 means the moment has come.
  return std::max(std::chrono::ceil<std::chrono::seconds>(FromUnixTime(unixTime) - clock.UtcNow()), 0s);
}

}  // namespace framework
