/*
 * Checks that prize entries are summed per code into typed rewards, puzzles first, and that
 * malformed lists throw.
 */
#include "core/rewards/rewards.h"

namespace core {
namespace {

std::string Describe(std::string_view json) {
  std::string text;
  for (const auto& reward : RewardsConverter::ReadJson(Json::Parse(json))) {
    // Bound to a reference so that typeid yields the dynamic type.
    const IReward& prize = *reward;
    text += TypeName(typeid(prize)) + prize.WriteJson().Dump();
  }
  return text;
}

TEST(Rewards, SumByCodeWithThePuzzleFirst) {
  // 100 + 50 gives one CoinsReward of 150.
  EXPECT_EQ(Describe(R"([{"balanceCode": "coins", "amount": 100}, {"type": "puzzleNew", "amount": 2},
                         {"type": "coins", "amount": 50}])"),
            R"(PuzzleReward{"Amount":0,"NewPuzzlesAmount":2}CoinsReward{"Amount":150})");
  // balanceCode outranks type, so "gems" is dropped, as is an entry with no code.
  EXPECT_EQ(Describe(R"([{"balanceCode": "gems", "type": "coins", "amount": 1}, {"amount": 2}])"), "");
}

TEST(Rewards, RefuseAnythingButAnArrayOfAmounts) {
  for (const char* text : {"{}", "null", R"([{"type": "coins"}])", R"([{"type": "gems", "amount": -1}])"}) {
    EXPECT_THROW(Describe(text), JsonError) << text;
  }
}

}  // namespace
}  // namespace core
