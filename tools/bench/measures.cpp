/*
 * Takes the benchmarks' measurements from the standard clocks and from Linux's /proc, and picks
 * percentiles from them.
 */
#include "tools/bench/measures.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) throw std::runtime_error("Nothing was measured");
  std::sort(values.begin(), values.end());
  // The nearest rank, without averaging: half of 5 values gives rank 3, the middle one; half of 4
  // gives rank 2, the lower middle. A share of 0 gives the smallest.
  return values[std::max<size_t>(std::ceil(share * values.size()), 1) - 1];
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The system does not tell the peak of resident memory");
}

}  // namespace bench
