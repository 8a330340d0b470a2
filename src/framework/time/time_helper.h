#pragma once

#include <chrono>
#include <cstdint>

#include "framework/prelude.h"
#include "platform/device/clock.h"

namespace framework {

/// Dates and availability windows from the backend's moments, which are Unix times in whole seconds.
class TimeHelper {
 public:
  /// The UTC date. Anything later than the year 9999 gives that year's last second.
  static IClock::TimePoint FromUnixTime(uint64_t unixTime);

  /// The same moment on the player's wall clock.
  static std::chrono::local_seconds FromUnixTimeToLocal(const IClock& clock, int64_t unixTime);

  /// Whether now lies in the window. Its opening second counts, its closing second does not.
  static bool IsAvailable(const IClock& clock, uint64_t availableFrom, uint64_t availableTo);

  /// Whole seconds from now to the moment; 0 once it is reached.
  static std::chrono::seconds TimeUntil(const IClock& clock, uint64_t unixTime);

 private:
  static constexpr std::chrono::sys_seconds epoch{};
};

}  // namespace framework
