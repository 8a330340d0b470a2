/*
 * Checks time windows and remaining time against a virtual clock: a window includes its start and
 * excludes its end, so one that starts and ends now is closed.
 */
#include "framework/time/time_helper.h"

#include <gtest/gtest.h>

#include <limits>

namespace framework {
namespace {

TEST(TimeHelper, AWindowIsHalfOpen) {
  VirtualClock clock;
  const uint64_t now = clock.UnixSeconds();
  EXPECT_TRUE(TimeHelper::IsAvailable(clock, now, now + 1));
  EXPECT_TRUE(TimeHelper::IsAvailable(clock, 0, std::numeric_limits<uint64_t>::max()));
  EXPECT_FALSE(TimeHelper::IsAvailable(clock, now - 1, now));
  EXPECT_FALSE(TimeHelper::IsAvailable(clock, now, now));
  EXPECT_FALSE(TimeHelper::IsAvailable(clock, now + 1, now + 2));
}

TEST(TimeHelper, TimeUntilCountsFromTheCurrentWholeSecond) {
  VirtualClock clock;
  const uint64_t now = clock.UnixSeconds();
  clock.Advance(900ms);
  // The 900 ms within the current second do not shorten the result to 4.1 s.
  EXPECT_EQ(TimeHelper::TimeUntil(clock, now + 5), 5s);
  // The end lies in the past, where plain unsigned subtraction would wrap round to a huge number;
  // the answer is zero.
  EXPECT_EQ(TimeHelper::TimeUntil(clock, now - 5), 0s);
}

}  // namespace
}  // namespace framework
