#pragma once

#include <chrono>
#include <vector>

namespace bench {

/// The value that `share` of the values do not exceed. Throws if there are none.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) {
  return Percentile(std::move(values), 0.5);
}

/// On a clock that all processes share.
double WallSeconds();
/// Of all this process's threads, a software renderer's included.
double CpuSeconds();

/// In milliseconds on the wall clock.
double Time(auto&& action) {
  const double start = WallSeconds();
  action();
  return (WallSeconds() - start) * 1000;
}

/// The most that this process has had resident.
double PeakResidentMegabytes();

}  // namespace bench
