/*
 * Checks how JackpotPrize turns a multiplier and a bet into whole coins, including products that
 * no uint64_t can hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "slot/pipeline/win_popup_processors.h"

namespace slot {
namespace {

TEST(JackpotPrize, DropsTheFractionAndStaysWithinTheRangeOfCoins) {
  const auto prize = [](double multiplier, uint64_t bet) {
    return JackpotPrize({.jackpotMajorMult = multiplier, .jackpot = Jackpot::Major}, bet);
  };
  // 2.5 * 333 is 832.5, and the half is dropped rather than rounded up.
  EXPECT_EQ(prize(2.5, 333), 832);
  EXPECT_EQ(prize(-5, 1000), 0);
  EXPECT_EQ(prize(std::nan(""), 1000), 0);
  EXPECT_EQ(prize(1e30, 1000), std::numeric_limits<uint64_t>::max());
}

}  // namespace
}  // namespace slot
