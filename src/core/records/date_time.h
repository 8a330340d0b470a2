#pragma once

#include "core/prelude.h"
#include "platform/device/clock.h"
#include "platform/json/json.h"

namespace core {

/// Reads ISO 8601: a date, then optionally a time after "T" or a blank, then optionally "Z" or an offset. A time
/// without either is UTC. Writes microseconds since 1970, which serves comparison only.
struct DateTimeConverter {
  static IClock::TimePoint ReadJson(const Json& json);
  static Json WriteJson(IClock::TimePoint time) { return int64_t{time.time_since_epoch().count()}; }
};

}  // namespace core
