/*
 * Derives ranged numbers and UUIDs from the 64-bit words of NextBits.
 */
#include "platform/device/random.h"

namespace platform {

int IRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, since the span from a very low `min` to a high maximum overflows int.
  const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float IRandom::Range(float min, float max) {
  constexpr int kMantissaBits = 24;
  // 24 bits are what a float holds exactly, so the conversion doesn't round.
  return min + (max - min) * static_cast<float>(NextBits() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

std::string IRandom::NextUuid() {
  std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : uuid) {
    // A hex digit is never 'y', so the next test can't replace it again.
    if (c == 'x') c = "0123456789abcdef"[Range(0, 16)];
    if (c == 'y') c = "89ab"[Range(0, 4)];
  }
  return uuid;
}

// SplitMix64.
uint64_t SeededRandom::NextBits() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace platform
