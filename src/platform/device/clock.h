#pragma once

#include <chrono>
#include <cstdint>

#include "platform/async/object.h"

namespace platform {

/// The calendar clock. It can jump; for how long something takes, use the loop's game time.
class IClock : public virtual Object {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

  virtual TimePoint UtcNow() const = 0;
  virtual std::chrono::seconds LocalOffset() const = 0;  // Local time minus UTC.

  int64_t UnixSeconds() const { return std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count(); }
};

class SystemClock : public IClock {
 public:
  TimePoint UtcNow() const override;
  std::chrono::seconds LocalOffset() const override;
};

/// Stands still until it is moved. Its time zone is UTC.
class VirtualClock : public IClock {
 public:
  TimePoint UtcNow() const override { return now; }
  std::chrono::seconds LocalOffset() const override { return {}; }

  void Set(TimePoint time) { now = time; }
  void Advance(std::chrono::microseconds by) { now += by; }

 private:
  TimePoint now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);
};

}  // namespace platform
