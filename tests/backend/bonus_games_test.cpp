/*
 * Plays the bonus games through their requests and checks what they pay. Fill gives a slot's bar a
 * known value and remembers the slot's id; Play sends an action for that id and keeps the bar's
 * level from the reply, so Fill comes first. The test of the averages works on the loaded rules
 * alone.
 */
#include <numeric>

#include "backend/slots/rules.h"
#include "tests/backend/session.h"

namespace backend {
namespace {

constexpr uint64_t kValue = 7000;

class BonusGames : public testing::Test {
 protected:
  BonusGames() { session.Control({{"player", {{"level", 20}}}}); }

  void Fill(const std::string& name) {
    session.Control({{"bonusGames", {{"fill", name}, {"value", kValue}}}});
    // The name must be that of a slot in the rules, spelled exactly, as the search result is used
    // directly.
    id = std::ranges::find(rules.slots, name, &SlotRules::name)->id;
  }

  /// The action data; `bar` is then the level of the slot's bar in the same reply.
  Json Play(const std::string& action, Json fields = Json::object()) {
    fields["subGamePublicId"] = id;
    const Json data = session.Post("games-slots/bonus-game/" + action, fields);
    bar = data["userData"]["games"][id]["bonusBarLevel"];
    return data["actionData"];
  }

  Session session;
  // Stays below the session, whose settings it reads while the members are built in order.
  const Rules rules = LoadRules(session.settings.rulesFolder);
  std::string id;
  int bar = 0;
};

TEST_F(BonusGames, PayOnAverageWhatTheSlotsCountOn) {
  for (const SlotRules& slot : rules.slots) {
    if (!slot.bonusBar) continue;
    const std::vector<uint64_t>& multipliers = slot.bonusBar->multipliers;
    // A game that ends with a chance of one half at each spin lasts 1 + 1/2 + 1/4 + ... = 2 spins
    // on average.
    const int draws = slot.bonusBar->game == "wheel" ? 2 : 1;  // half of the wheel's spins are its last
    EXPECT_DOUBLE_EQ(draws * std::reduce(multipliers.begin(), multipliers.end(), 0.0) / multipliers.size(),
                     slot.bonusBar->averageMultiplier)
        << slot.name;
  }
}

TEST_F(BonusGames, APickPaysAFullBarOnce) {
  Fill("Ostrilune");
  const uint64_t coins = session.Coins();
  const Json pick = Play("pick");
  EXPECT_EQ(pick["errors"], Json::array());
  EXPECT_EQ(pick["winAmount"], kValue * pick["multiplier"].get<uint64_t>());
  EXPECT_EQ(bar, 0);
  // The first pick emptied the bar, so the second gets an error, though still in a reply with
  // status 200, and the wallet below holds one win only.
  EXPECT_EQ(Play("pick")["errors"].size(), 1u);
  EXPECT_EQ(session.Coins(), coins + pick["winAmount"].get<uint64_t>());
}

TEST_F(BonusGames, TheWheelCollectsUntilItMissesTheColour) {
  Fill("Denkaro");
  const uint64_t coins = session.Coins();
  // The first sector matches blue and the game goes on; the second misses and ends it. The total
  // goes from 10 to 18, so the missing spin still adds its 8.
  session.Control({{"force", {{"bonusSector", {4, 1}}}}});
  const Json blue = {{"color", "blue"}, {"bonusGameId", Play("get-wheel")["bonusGameId"]}};
  EXPECT_EQ(Play("spin-wheel", blue)["status"], "active");
  EXPECT_EQ(Play("get-wheel")["bonusGameStatus"]["totalMultiplier"], 10);
  EXPECT_EQ(session.Coins(), coins);

  EXPECT_EQ(Play("spin-wheel", blue)["status"], "finished");
  EXPECT_EQ(bar, 0);
  EXPECT_EQ(session.Coins(), coins + 18 * kValue);

  Fill("Denkaro");
  // The new game starts from 0 under a new id, while the fields in `blue` still carry the old one.
  EXPECT_EQ(Play("get-wheel")["bonusGameStatus"]["totalMultiplier"], 0);
  EXPECT_EQ(Play("spin-wheel", blue)["errors"].size(), 1u) << "the id of the game before";
}

}  // namespace
}  // namespace backend
