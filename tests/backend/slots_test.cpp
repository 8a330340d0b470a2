/*
 * Plays the slots through the spin request and checks the replies against a win worked out here a
 * second time. Visit carries most of this: Spin may first force a result, then sends one spin and
 * updates its own count of coins, free spins and series win, which the reply has to match. A
 * change to the wallet behind its back therefore fails the next Spin. Two tests go below the
 * requests: one calls PlaySpin for long-run averages, the other calls the spin route directly to
 * watch the bonus bar.
 */
#include "backend/features/features.h"
#include "backend/frame/files.h"
#include "backend/slots/machine.h"
#include "backend/slots/slot_state.h"
#include "tests/backend/session.h"

namespace backend {
namespace {

constexpr uint64_t kBet = 2000;
const std::string kSpin = "games-slots/slot/spin";

Json ReadRules(std::string name) {
  // The rules files have lower-case names, so "Vorsica" is read from vorsica.json.
  std::ranges::transform(name, name.begin(), tolower);
  return Json::parse(ReadFile(TestSettings().rulesFolder + "/" + name + ".json").value());
}

/// Rows such as "1 1 wild 5 6".
Json Grid(std::initializer_list<std::string> rows) {
  Json grid = Json::array();
  for (const std::string& text : rows) {
    std::istringstream ids(text);
    // Splits at spaces and keeps each id a string, as in the replies: "1 wild" gives ["1",
    // "wild"]. A number 1 would not equal the "1" of a reply.
    grid.push_back(std::vector<std::string>(std::istream_iterator<std::string>(ids), {}));
  }
  return grid;
}

int Count(const Json& grid, const std::string& id) {
  int count = 0;
  for (const Json& row : grid) count += std::count(row.begin(), row.end(), id);
  return count;
}

/// Plays one slot as the game does, and holds every reply against the wallet, the rules file and the wire's rules.
class Visit {
 public:
  // `rules` is declared before `id`, which is read from it.
  explicit Visit(const std::string& name, int level = 10) : rules(ReadRules(name)), id(rules["id"]) {
    // With the features off, only the spins and their level bonuses move the coins, so the count
    // kept here can be exact.
    session.Control({{"off", true}, {"player", {{"level", level}, {"coins", coins}}}});
  }

  Json Spin(const Json& forced = nullptr, uint64_t bet = kBet) {
    // Null leaves the result to the backend's own draw.
    if (!forced.is_null()) session.Control({{"force", {{"spin", forced}}}});
    // Free spins are used up before paid ones. The value is taken before the reply changes the
    // count, as the sums below depend on it.
    const bool isFree = freeSpins > 0;
    Json data = session.Post(kSpin, Body(bet, isFree ? "free" : "coin"));
    Json& action = data["actionData"];
    SCOPED_TRACE(action.dump());
    user = std::move(data["userData"]);

    const uint64_t win = action["winAmount"];
    // A paid spin costs its bet, a free one nothing. From 10,000,000 coins, a bet of 2000 that
    // wins 500 leaves 9,998,500, or 10,000,500 if the spin was free. A new level adds its bonus on
    // top.
    coins = coins - (isFree ? 0 : bet) + win + action.value("newLevel", Json::object()).value("bonus", 0);
    EXPECT_EQ(user["balances"]["coin"]["value"], coins);
    EXPECT_EQ(win, ExpectedWin(action, bet));

    // A free spin uses up one: with 1 left and 7 granted, 1 + 7 - 1 = 7 remain.
    freeSpins += action["freeSpins"].get<int>() - isFree;
    // Only free spins add to the series. A paid spin sets it to 0, even the one that wins the free
    // spins.
    seriesWin = isFree ? seriesWin + win : 0;
    // The reply to the last free spin already has a bet of 0, but still carries the full win of
    // the series.
    const uint64_t seriesBet = freeSpins > 0 ? bet : 0;
    EXPECT_EQ(action["freeSpinData"], (Json{{"bet", seriesBet}, {"winAmount", seriesWin}, {"amount", freeSpins}}));
    EXPECT_EQ(user["games"][id]["freeSpinAmount"], freeSpins);
    EXPECT_EQ(user["games"][id]["freeSpinBet"], seriesBet);
    EXPECT_EQ(action["isFreeSpin"], isFree);

    for (const auto& [key, value] : action.items()) EXPECT_FALSE(value.is_null()) << key;
    EXPECT_EQ(action["screenElements"].size(), rules["rows"]);
    EXPECT_EQ(action["screenElements"][0].size(), rules["reels"]);
    EXPECT_EQ(action["isRespin"], action.contains("spins"));
    if (action.contains("spins")) EXPECT_EQ(action["spins"][0]["screenElements"], action["screenElements"]);
    // Hidden icons must have been replaced by what they reveal before the pays are worked out.
    EXPECT_EQ(Count(action["screenCalculationElements"], "hidden"), 0);
    return std::move(action);
  }

  Json Body(const Json& bet, const std::string& type) const {
    return {{"subGamePublicId", id}, {"bet", bet}, {"betBalanceType", type}};
  }
  Json Info() { return session.Post("games-slots/slot/get-slot-info", {{"subGamePublicId", id}})["actionData"]; }

  Session session;
  Json rules;
  const std::string id;
  Json user;
  uint64_t coins = 10'000'000;
  int freeSpins = 0;

 private:
  /// The paying cells by line number. A line pays its first icon that is not wild.
  std::map<int, Json> PayLines(const Json& grid, uint64_t bet, uint64_t& win) const {
    // The lines depend on the height of the screen: 3 rows select the entry "3".
    const Json& lines = common["lines"][rules["rows"].dump()];
    std::map<int, Json> paying;
    for (size_t line = 0; line < lines.size(); ++line) {
      std::string icon;
      Json cells = Json::array();
      // A line names one row for each reel, so the number of cells so far is also the reel's
      // index. For "wild wild 5 5 2" the wilds are kept, the first 5 sets the icon and the 2 ends
      // the run: four cells, paid as four 5s.
      for (int row : lines[line]) {
        const std::string shown = grid[row][cells.size()];
        const std::string plain = common["icons"][shown].value("paysAs", shown);
        if (icon.empty() && plain != "wild") icon = plain;
        if (plain != icon && plain != "wild") break;
        cells.push_back({{"reelIndex", cells.size()}, {"iconIndex", row}});
      }
      // An icon or a run length that is not in the pays gives 0.
      const uint64_t pay = rules["pays"].value(icon, Json::object()).value(std::to_string(cells.size()), 0);
      // Multiplies first and rounds down for each line on its own. With 30 lines, a bet of 1000
      // and a pay of 1, a line gives 33, and three lines give 99, not 100.
      win += pay * bet / lines.size();
      // Line numbers start at 1 in the replies.
      if (pay > 0) paying[line + 1] = cells;
    }
    return paying;
  }

  uint64_t ExpectedWin(const Json& action, uint64_t bet) const {
    uint64_t win = 0;
    std::map<int, Json> sent;
    for (const Json& line : action["winLines"]) sent[line["lineNumber"]] = line["winLineIconsPositions"];
    // The maps make the order of the sent lines irrelevant. PayLines also adds to `win` through
    // its reference.
    EXPECT_EQ(sent, PayLines(action["screenCalculationElements"], bet, win));
    // The respun screen pays as well, but its lines are not among the sent ones, so only its win
    // counts.
    if (action["isBonusRespin"]) PayLines(action["bonusRespinScreenElements"], bet, win);
    for (const std::string name : kJackpotNames) {
      const std::string key = "isJackpot" + name;
      // A jackpot multiplies the whole bet, not the share of a line. The multipliers come from
      // `user`, so Spin must store that part of the reply before it calls this.
      if (action[key]) win += bet * user["games"][id]["jackpotMultipliers"][key].get<uint64_t>();
    }
    return win;
  }

  const Json common = ReadRules("common");
  uint64_t seriesWin = 0;
};

class EverySlot : public testing::TestWithParam<std::string> {};

// The tests of this suite run once for each name, so a new slot needs an entry here.
INSTANTIATE_TEST_SUITE_P(Slots, EverySlot,
                         testing::Values("Lumivar", "Vorsica", "Sarvendi-kelmo", "Brimaset", "Mirrabel", "Tarnel",
                                         "Denkaro", "Ostrilune", "Orvandel", "Quillameth"));

TEST_P(EverySlot, PaysWhatItShowsForcedOrNot) {
  Visit visit(GetParam());
  EXPECT_EQ(visit.Info()["prevSpin"], (Json{{"bet", 0}}));

  // Maps what is forced to the flag the reply must then set. The flags that follow are added only
  // if the slot's rules have the feature, because a slot refuses a spin it cannot produce.
  std::map<std::string, std::string> flags = {
      {"bigWin", "isBigWin"}, {"hugeWin", "isHugeWin"}, {"megaWin", "isMegaWin"}, {"fiveOfAKind", "is5OfAKind"}};
  const Json& features = visit.rules["features"];
  if (features.contains("jackpots")) {
    for (const std::string name : kJackpotNames) flags["jackpot" + name] = "isJackpot" + name;
  }
  if (features.contains("bonusRespin")) flags["bonusRespin"] = "isBonusRespin";
  if (features.contains("lockedReelRespins") || features.contains("frozenRespins")) flags["respins"] = "isRespin";
  // Count expects rows, so the flat list of icons is wrapped as a single one.
  if (Count(Json::array({visit.rules["icons"]}), "hidden")) flags["hidden"] = "hasHidden";
  for (const auto& [name, flag] : flags) {
    const Json action = visit.Spin(name);
    EXPECT_EQ(action[flag], true) << name;
    // Free spins won here would turn the next forced spin into a free one, so the test stops at
    // once.
    ASSERT_EQ(action["freeSpins"], 0) << name;
  }
  EXPECT_EQ(visit.Spin("loss")["winAmount"], 0);

  EXPECT_GE(visit.Spin("freeSpins")["freeSpins"], 7);
  EXPECT_EQ(visit.Info()["freeSpinData"]["bet"], kBet);
  Json last;
  // Plays at least 20 spins, the free ones first, and goes on while free spins are left, since
  // these can win more. Afterwards the series must be closed.
  for (int played = 0; played < 20 || visit.freeSpins > 0; ++played) last = visit.Spin();
  const Json info = visit.Info();
  EXPECT_EQ(info["freeSpinData"]["bet"], 0);
  EXPECT_EQ(info["prevSpin"]["screenCalculationElements"], last["screenCalculationElements"]);
}

TEST_P(EverySlot, ReturnsMostOfTheBetsAndHasAFeatureEveryFewDozenSpins) {
  constexpr int kSpins = 30'000;
  const Rules rules = LoadRules(TestSettings().rulesFolder);
  const SlotRules& slot = *std::ranges::find(rules.slots, GetParam(), &SlotRules::name);
  // For a slot without a bar, the 1 keeps the division by `max` below from being one by zero.
  const SlotRules::BonusBar bar = slot.bonusBar.value_or(SlotRules::BonusBar{.max = 1});
  Random random(1);
  double returned = 0;
  double features = 0;
  for (int paid = 0; paid < kSpins; ++paid) {
    SpinSetup setup = {kBet};
    // Counts the paid spin and all the free ones that follow from it: a win of 7 raises it from 1
    // to 8, and the step down leaves 7 to play.
    for (int left = 1; left > 0; --left) {
      const SpinResult spin = PlaySpin(slot, setup, random);
      // Bonus icons count as what they will pay on average: 2 icons at 10 percent of the bet with
      // an average multiplier of 5 return 2 * 5 * 10 / 100 = 1 bet.
      returned += 1.0 * spin.win / kBet + spin.collected * bar.averageMultiplier * bar.valuePercent / 100;
      // However many features a spin has, they count as one, and collected icons add their share
      // of a full bar: 2 of 20 add 0.1.
      features +=
          (spin.freeSpins || spin.jackpot || spin.HasChain() || spin.HasBonusRespin()) + 1.0 * spin.collected / bar.max;
      left += spin.freeSpins;
      // Reels held by this spin stay held in the next free one. The next paid spin starts from a
      // new setup with none.
      setup = {kBet, true, true, spin.heldReels};
    }
  }
  // Accepts 0.88 to 1.02. The seed is fixed, so the outcome changes only when the rules or the
  // play do.
  EXPECT_NEAR(returned / kSpins, 0.95, 0.07);
  EXPECT_LT(kSpins / features, 48);
}

TEST(Slots, HoldWildReelsUntilTheFreeSpinsEnd) {
  Visit visit("Ostrilune");
  const Json plain = Grid({"1 2 3 4 5", "6 7 8 1 2", "3 4 5 6 7"});
  const Json withWild = Grid({"1 2 3 4 5", "6 7 8 wild 2", "3 4 5 6 7"});
  const Json held = Grid({"1 2 3 wild 5", "6 7 8 wild 2", "3 4 5 wild 7"});
  // In a paid spin the wild stays a single icon and its reel is not filled.
  EXPECT_EQ(visit.Spin({{"screen", withWild}})["screenCalculationElements"], withWild);
  EXPECT_EQ(visit.Spin("freeSpins")["freeSpins"], 7);

  // In a free spin the same wild fills its reel for the pays, while the screen still shows it as
  // it landed.
  Json action = visit.Spin({{"screen", withWild}});
  EXPECT_EQ(action["screenElements"], withWild);
  EXPECT_EQ(action["screenCalculationElements"], held);
  // The reel now starts out wild and covers the forced icons, so a plain screen comes back as
  // `held`. One free spin is left over for the next check.
  while (visit.freeSpins > 1) {
    action = visit.Spin({{"screen", plain}});
    EXPECT_EQ(action["screenElements"], held);
    EXPECT_EQ(action["screenCalculationElements"], held);
  }
  // Six wilds are two full reels of three rows: the held one and one more.
  EXPECT_GE(Count(visit.Spin("heldWild")["screenCalculationElements"], "wild"), 6);
  visit.Spin("freeSpins");
  // A new series starts with nothing held.
  EXPECT_EQ(visit.Spin({{"screen", plain}})["screenElements"], plain);
}

TEST(Slots, LockTheFirstReelWildsAndBoxesThroughThreeRespins) {
  const Json plain = Grid({"2 3 4 5 6", "2 3 4 5 6", "2 3 4 5 6", "2 3 4 5 6"});
  // The box lands in the first respin only and has to survive the two plain ones. The last screen
  // is then the plain one with the first reel's 1s, the wild and the box kept in place.
  Json action = Visit("Orvandel")
                    .Spin({{"screen", Grid({"1 wild 7 7 7", "1 8 8 8 8", "1 7 7 7 7", "1 8 8 8 8"})},
                           {"respins", {Grid({"2 2 hidden 2 2", "2 2 2 2 2", "2 2 2 2 2", "2 2 2 2 2"}), plain, plain}},
                           {"reveal", "1"}});
  ASSERT_EQ(action["spins"].size(), 4u);
  EXPECT_EQ(action["spins"][3],
            (Json{{"screenElements", Grid({"1 wild hidden 5 6", "1 3 4 5 6", "1 3 4 5 6", "1 3 4 5 6"})}}));
  EXPECT_EQ(action["hiddenSymbolId"], "1");
  EXPECT_GT(action["winAmount"], 0);
}

TEST(Slots, FreezeIconsWhileMoreOfThemLand) {
  const Json one = Grid({"2 3 4 5 1", "2 3 4 5 6", "2 3 4 5 6", "2 3 4 5 6"});
  Json spins = Visit("Quillameth")
                   .Spin({{"screen", Grid({"1 1 wild 7 7", "1 1 8 8 8", "1 1 7 7 7", "8 8 8 8 8"})},
                          {"respins", {one, one}}})["spins"];
  ASSERT_EQ(spins.size(), 3u);
  EXPECT_EQ(spins[0]["frozenElements"][0], (Json{true, true, true, false, false}));
  EXPECT_EQ(spins[1]["frozenElements"][0], (Json{true, true, true, false, true}));
  EXPECT_EQ(spins[2]["frozenElements"], spins[1]["frozenElements"]);
  EXPECT_EQ(spins[2]["screenElements"], Grid({"1 1 wild 5 1", "1 1 4 5 6", "1 1 4 5 6", "2 3 4 5 6"}));
}

TEST(Slots, GiveARunOfTwoFreeSpinIconsASecondChance) {
  Visit visit("Denkaro");
  // Three icons, but on reels 1, 4 and 5: no run of two from the left, so neither a second chance
  // nor free spins.
  Json action = visit.Spin({{"screen", Grid({"freeSpin 2 3 freeSpin freeSpin", "6 7 8 1 2", "3 4 5 6 7"})}});
  EXPECT_EQ(action["isBonusRespin"], false);
  EXPECT_EQ(action["freeSpins"], 0);

  action = visit.Spin({{"screen", Grid({"freeSpin freeSpin 3 freeSpin 5", "6 7 8 1 2", "3 4 5 6 7"})},
                       {"respins", Json::array({Grid({"1 1 freeSpin 1 1", "1 1 1 1 1", "1 1 1 1 1"})})}});
  // Reel ids count from 0, so these are the last three reels. Only they take the forced icons; the
  // first two keep theirs, and the new icon makes a run of three.
  EXPECT_EQ(action["bonusRespinReelIds"], (Json{2, 3, 4}));
  EXPECT_EQ(action["bonusRespinScreenElements"], Grid({"freeSpin freeSpin freeSpin 1 1", "6 7 1 1 1", "3 4 1 1 1"}));
  EXPECT_EQ(action["freeSpins"], 8);
}

TEST(Slots, LandActiveTagsOnlyAboveTheMinimumBet) {
  Visit visit("Lumivar", 1);
  EXPECT_EQ(visit.Info()["bonusGame"]["config"]["minBetForBonusGameAction"], 1500);
  std::string screens;
  for (int spin = 0; spin < 10; ++spin) screens += visit.Spin("loss", 1000)["screenElements"].dump();
  // The search heeds case, so "Inactive" does not count as "Active". The bet of 1000 lies below
  // the minimum of 1500, while the forced spin after it uses the default 2000.
  EXPECT_THAT(screens, testing::AllOf(testing::HasSubstr("Inactive"), testing::Not(testing::HasSubstr("Active"))));
  EXPECT_THAT(visit.Spin("collect")["screenElements"].dump(), testing::HasSubstr("Active"));
}

TEST(Slots, LevelsOpenSlotsAndBets) {
  Visit visit("Denkaro", 2);
  // So close to the end of level 2 that a single losing spin crosses it, with 7 points to spare.
  visit.session.Control({{"player", {{"xp", 145}}}});
  const std::string vorsica = ReadRules("Vorsica")["id"];
  EXPECT_EQ(visit.session.UserData()["games"][vorsica]["available"], false);

  Json newLevel = visit.Spin("loss")["newLevel"];
  EXPECT_EQ(newLevel["newSlots"], Json::array({vorsica}));
  EXPECT_EQ(newLevel["newMaxBet"], 20'000);
  EXPECT_EQ(visit.user["level"], (Json{{"level", 3}, {"levelXp", 7}, {"nextLevelXp", 200}}));
  EXPECT_EQ(visit.user["games"][vorsica]["available"], true);
  // The newly opened bet is accepted at once, for Post would throw otherwise, and it does not
  // bring a further level.
  EXPECT_FALSE(visit.Spin("loss", 20'000).contains("newLevel"));
  EXPECT_TRUE(visit.Spin("levelUp").contains("newLevel"));
}

TEST(Slots, RefuseWhatThePlayerMayNotPlayAndChargeNothing) {
  Visit visit("Denkaro", 1);
  Session& session = visit.session;
  // One coin short of the 2000 in the first case but enough for 1000, so the other cases are
  // refused for reasons of their own.
  session.Control({{"player", {{"coins", 1999}}}});
  Json locked = visit.Body(1000, "coin");
  locked["subGamePublicId"] = ReadRules("Tarnel")["id"];
  const std::pair<Json, int> cases[] = {{visit.Body(2000, "coin"), 409},  {visit.Body(1000, "free"), 409},
                                        {visit.Body(1001, "coin"), 400},  {visit.Body(-1000, "coin"), 400},
                                        {visit.Body(1000, "token"), 400}, {locked, 403}};
  for (const auto& [body, status] : cases) EXPECT_EQ(session.Send(kSpin, body).status, status) << body;

  for (const char* impossible : {"hidden", "nonsense"}) {
    // The command itself is accepted. Only the spin that should use it finds that the slot cannot
    // produce it, and is refused.
    session.Control({{"force", {{"spin", impossible}}}});
    EXPECT_EQ(session.Send(kSpin, visit.Body(1000, "coin")).status, 409);
  }
  EXPECT_EQ(session.Coins(), 1999u);
}

TEST(Slots, FeedThePiggyBankWithPaidSpinsOnly) {
  Visit visit("Denkaro");
  // Visit switched the features off, so the bank has to be switched on again and emptied.
  visit.session.Control({{"off", false}, {"player", {{"piggyBank", {{"amount", 0}}}}}});
  visit.Spin("freeSpins");
  visit.Spin();
  // Half the bet of the first spin, 1000. The second spin was free and adds nothing.
  EXPECT_EQ(visit.user["piggyBank"]["amount"], kBet / 2);
}

// Claims a bonus game for every slot, so the test can switch that claim on and off by the
// feature's name.
struct AnyBonusGame : Feature {
  AnyBonusGame() : Feature("anyBonusGame") {}
  bool HasBonusGame(const SlotRules&) override { return true; }
};

TEST(Slots, FillTheBonusBarOnlyWhileItHasAGame) {
  std::vector<std::unique_ptr<Feature>> features;
  // Takes only the first feature, which must be the one whose routes include the spin.
  features.push_back(std::move(MakeFeatures().front()));
  features.push_back(std::make_unique<AnyBonusGame>());
  World world(TestSettings(), std::move(features));
  Routes routes;
  world.features.front()->AddRoutes(routes);
  const SlotRules& slot = world.rules.slots.front();
  const Json body = {{"subGamePublicId", slot.id}, {"bet", kBet}, {"betBalanceType", "coin"}};
  Call call(world, {}, Fields({.headers = {{"Content-Type", "application/json"}}, .body = body.dump()}));
  // Queues the forced result in the world and calls the route's handler directly, with no request
  // or login around it, then gives the bar as the spin left it.
  auto spin = [&](const Json& forced) {
    world.forced["spin"].push_back(forced);
    routes[kSpin](call);
    return BonusBar(call, slot);
  };
  const Json twoIcons = {{"screen", Grid({"bonus 2 3 bonus 5", "6 7 8 1 2", "3 4 5 6 7"})}};
  const uint64_t valuePerIcon = kBet * slot.bonusBar->valuePercent / 100;

  world.off = {"anyBonusGame"};
  EXPECT_EQ(spin(twoIcons).Max(), 0u);
  world.off.clear();
  // Two and not four: the icons that landed while the game was off were not saved up.
  EXPECT_EQ(spin(twoIcons).Level(), 2u);
  EXPECT_TRUE(spin("fullBar").IsFull());
  // Icons that land on a full bar add neither level nor value.
  BonusBar bar = spin(twoIcons);
  EXPECT_EQ(bar.Level(), bar.Max());
  EXPECT_EQ(bar.Value(), bar.Max() * valuePerIcon);
  bar.Empty();
  // Emptying clears the value too, so the count starts again from these two icons.
  EXPECT_EQ(spin(twoIcons).Value(), 2 * valuePerIcon);
}

// Both visits run on the same fixed seed and send the same requests, so any draw that does not
// come from the seed would make them differ.
TEST(Slots, RepeatThemselvesForOneSeed) {
  Visit first("Sarvendi-kelmo");
  Visit second("Sarvendi-kelmo");
  for (int spin = 0; spin < 5; ++spin) EXPECT_EQ(first.Spin(), second.Spin());
}

}  // namespace
}  // namespace backend
