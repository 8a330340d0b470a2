/*
 * Checks how one backend user document becomes a UserDataDto: which JSON spellings feed which
 * fields, how keyed objects become lists, and which shapes are refused with JsonError. The tests
 * go through Read, which parses the text and converts it in one step.
 */
#include "core/records/envelope.h"

namespace core {
namespace {

UserDataDto Read(std::string_view text) {
  return FromJson<UserDataDto>(Json::Parse(text));
}

TEST(UserData, ReadsTheBackendsSpellings) {
  const UserDataDto user = Read(R"({
    "balances": {"coin": {"value": 18446744073709551615}, "wheel_premium": {"value": 2}},
    "games": {"x": {"subGamePublicId": "id", "subGameName": "Tarnel", "minimumUserLevel": 4,
                    "jackpotMultipliers": {"isJackpotGrand": 250.5}}},
    "offers": {"x": {"productIdentifier": "coins_1", "prize": [{"balanceCode": "coin", "amount": 9}]}},
    "piggyBank": {"productIdentifier": "piggy"},
    "wheelPremium": {"productIdentifier": "other", "rokuProductIdentifier": "royal"},
    "gameEvents": {"Puzzle": {"status": "active", "puzzleCollection": {"7": {"isNew": true}}}},
    "somethingNew": [1]})");

  // The value is 2^64 - 1, which a detour through a double or a signed integer would change.
  EXPECT_EQ(user.balances.coin.value, UINT64_MAX);
  EXPECT_EQ(user.balances.wheel_premium.value, 2u);
  // Find goes by the subGamePublicId value "id", not by the key "x" that holds the game.
  const GameDto* game = user.games.Find("id");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->name, "Tarnel");
  EXPECT_EQ(game->minUserLevel, 4);
  EXPECT_EQ(game->jackpotMultipliers.value().jackpotGrand, 250.5);
  EXPECT_EQ(user.offers.offers.at(0).skuId, "coins_1");
  EXPECT_EQ(user.piggyBank.skuId, "piggy");
  // With both spellings present rokuProductIdentifier wins; the piggy bank above falls back to
  // productIdentifier.
  EXPECT_EQ(user.wheelPremium.skuId, "royal");
  EXPECT_TRUE(user.gameEvents.Puzzle.value().isFeatureAvailable);
  EXPECT_EQ(user.gameEvents.Puzzle->puzzleCollection.at(0).first, "7");
  EXPECT_FALSE(user.gameEvents.Bingo);
}

TEST(UserData, KeepsGamesInDocumentOrderAndTheLaterOfTwoEqualKeys) {
  const auto games = Read(R"({"games": {"b": {"minBet": 1}, "a": {"minBet": 2}, "b": {"minBet": 3}}})").games.games;
  ASSERT_EQ(games.size(), 2u);
  // The second "b" replaces the value but keeps the first one's place, so the result is 3, 2.
  EXPECT_EQ(games[0].minBet, 3u);
  EXPECT_EQ(games[1].minBet, 2u);
}

TEST(UserData, RefusesWhatItCannotTrust) {
  // The last two are well-formed numbers out of range: a negative balance, and a level above
  // 2147483647.
  for (const char* text : {R"({"games": []})", R"({"games": null})", R"({"offers": []})", R"({"games": {"a": 5}})",
                           R"({"balances": {"coin": {"value": -1}}})", R"({"level": {"level": 3000000000}})"}) {
    EXPECT_THROW(Read(text), JsonError) << text;
  }
}

}  // namespace
}  // namespace core
