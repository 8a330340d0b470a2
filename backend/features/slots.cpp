/*
 * Plays the slots and keeps each player's progress on them. A spin takes its stake, is played at
 * random or as forced, and then updates the coins, the free spins, the bonus bar and the
 * experience before the other features hear of it. These steps share the per-slot record that
 * Refresh creates, and the info and user data replies are read from it as well. The order in Spin
 * matters, since later steps read what earlier ones stored.
 */
#include <algorithm>

#include "backend/frame/feature.h"
#include "backend/slots/forced_spin.h"
#include "backend/slots/levels.h"
#include "backend/slots/slot_state.h"
#include "backend/slots/spin_reply.h"

namespace backend {
namespace {

constexpr const char* kSpinPath = "games-slots/slot/spin";
constexpr uint64_t kXpPerSpin = 10;
constexpr uint64_t kXpPerBetStep = 2;

std::vector<uint64_t> OfferedBets(Call& call) {
  return call.world.rules.BetsAt(call.player.Level());
}

/// It lies between two bets on offer, so that no bet equals it, and rises as levels add bets.
uint64_t MinimumBetForBar(Call& call, const SlotRules& slot) {
  const std::vector<uint64_t> bets = OfferedBets(call);
  if (!slot.bonusBar || !slot.bonusBar->hasMinimumBet || bets.size() < 2) return 0;
  // The lowest third of the bets doesn't count, and at least one bet is left out. With nine bets
  // the limit lies halfway between the third and the fourth; with two, at 100 and 200, it is 150.
  // The 0 returned above lets every bet count.
  const size_t firstThatCounts = std::max<size_t>(1, bets.size() / 3);
  return (bets[firstThatCounts - 1] + bets[firstThatCounts]) / 2;
}

/// A slot's free spins. The bet is 0 unless some are left; the win stays until the next paid spin.
struct Series {
  // Reads the stored series and evens out its bet: spins left without a bet get the lowest one on
  // offer, and a bet without spins is dropped. TakeStake compares the client's bet with this
  // result, which is also what the client is told.
  static Series Of(Call& call, const SlotRules& slot) {
    const Json& state = SlotState(call, slot);
    Series series = {state.at("freeSpins"), state.at("freeSpinBet"), state.at("freeSpinWin")};
    if (series.left > 0 && series.bet == 0) series.bet = OfferedBets(call).front();
    if (series.left <= 0) series.bet = 0;
    return series;
  }

  Json Record() const { return {{"bet", bet}, {"winAmount", win}, {"amount", left}}; }

  int left = 0;
  uint64_t bet = 0;
  uint64_t win = 0;
};

// Books one finished spin. A free spin uses up one of the series and adds to its win. A paid spin
// starts a new series at its own bet, with the win back at 0, unless free spins are still left;
// then the running series keeps its bet and win.
void AdvanceSeries(Call& call, const SlotRules& slot, const SpinSetup& setup, const SpinResult& result) {
  Series series = Series::Of(call, slot);
  Json& state = SlotState(call, slot);
  if (setup.isFree) {
    --series.left;
    series.win += result.win;
    state["heldReels"] = result.heldReels;
  } else if (series.left == 0) {
    series = {.bet = setup.bet};
  }
  // Comes after the decrement, so a last free spin that wins five more leaves 1 - 1 + 5 = 5, and
  // the series goes on at the same bet.
  series.left += result.freeSpins;
  state["freeSpins"] = series.left;
  // The bet is cleared with the last spin, but the win is kept for display. The held reels are
  // cleared below, so that they don't reach into the next series.
  state["freeSpinBet"] = series.left > 0 ? series.bet : 0;
  state["freeSpinWin"] = series.win;
  if (series.left == 0) state["heldReels"] = Json::array();
}

/// A paid spin is accepted while free spins are left: a client that missed the reply that won them learns of them so.
SpinSetup TakeStake(Call& call, const SlotRules& slot) {
  const std::string type = call.fields.Text("betBalanceType");
  // The checks come before the debit, so a refused spin costs nothing. For a free spin the bet is
  // that of its series, and it decides about the bonus bar just as a paid one does.
  SpinSetup setup = {.bet = call.fields.Number("bet"), .isFree = type == "free"};
  setup.collects = setup.bet >= MinimumBetForBar(call, slot);
  if (setup.isFree) {
    const Series series = Series::Of(call, slot);
    if (series.left <= 0) throw Refusal(kConflict, "No free spins are left");
    if (setup.bet != series.bet) throw Refusal(kBadRequest, "Free spins play the bet that won them");
    SlotState(call, slot).at("heldReels").get_to(setup.heldReels);
  } else {
    if (type != "coin") throw Refusal(kBadRequest, "A spin is paid by 'coin' or is 'free'");
    // XpFor later searches the same list for this bet and relies on finding it.
    if (!std::ranges::count(OfferedBets(call), setup.bet)) throw Refusal(kBadRequest, "This bet is not on offer");
    call.player.Debit(Balance::Coins, setup.bet);
  }
  return setup;
}

uint64_t XpFor(Call& call, const SpinSetup& setup) {
  if (setup.isFree) return 0;
  const std::vector<uint64_t> bets = OfferedBets(call);
  // The position of the bet counts, not its size: the lowest gives 10 and the fourth 10 + 2 * 3 =
  // 16.
  return kXpPerSpin + kXpPerBetStep * (std::ranges::find(bets, setup.bet) - bets.begin());
}

Answer Spin(Call& call) {
  World& world = call.world;
  const SlotRules& slot = RequestedSlot(call);
  // Comes first because it may refuse. A forced spin is taken only after that, so a refused
  // request leaves it waiting.
  const SpinSetup setup = TakeStake(call, slot);
  std::optional<ForcedSpin> forced;
  if (auto order = call.TakeForced("spin")) forced.emplace(world.rules, slot, *order);
  const SpinResult result = forced ? forced->Play(setup, world.random) : PlaySpin(slot, setup, world.random);
  Json action = DescribeSpin(world.rules, slot, setup, result);

  call.player.Credit(Balance::Coins, result.win);
  AdvanceSeries(call, slot, setup, result);
  // Read back after AdvanceSeries, so the reply shows the spins that are left after this one,
  // including any just won.
  action["freeSpinData"] = Series::Of(call, slot).Record();
  // SlotInfo returns this screen later, and GameRecord takes its "screenElements" as the sign that
  // the slot was played.
  SlotState(call, slot)["prevSpin"] = {{"bet", setup.bet},
                                       {"screenElements", action["screenElements"]},
                                       {"screenCalculationElements", action["screenCalculationElements"]}};

  BonusBar bar(call, slot);
  bar.Collect(forced && forced->FillsBar() ? bar.Max() : result.collected, setup.bet);

  // Worked out before GainXp, because a new level may change the list of bets in which XpFor looks
  // up the position.
  uint64_t xp = XpFor(call, setup);
  if (forced && forced->RaisesLevel()) {
    // Starting from 0, the experience needed to leave the level is exactly what gets added.
    call.player.state["xp"] = 0;
    xp = XpToLeave(call.player.Level());
  }
  if (auto newLevel = GainXp(call, xp)) action["newLevel"] = std::move(*newLevel);

  // Comes last, so the features see the player after the win and any new level are booked.
  for (Feature* feature : call.Features()) feature->AfterSpin(call, {slot, setup.bet, result.win, setup.isFree});
  return {std::move(action)};
}

Answer SlotInfo(Call& call) {
  const SlotRules& slot = RequestedSlot(call);
  Json info = {{"freeSpinData", Series::Of(call, slot).Record()}, {"prevSpin", SlotState(call, slot).at("prevSpin")}};
  if (slot.bonusBar) info["bonusGame"]["config"]["minBetForBonusGameAction"] = MinimumBetForBar(call, slot);
  return {std::move(info)};
}

Json GameRecord(Call& call, const SlotRules& slot) {
  const std::vector<uint64_t> bets = OfferedBets(call);
  const Series series = Series::Of(call, slot);
  const BonusBar bar(call, slot);
  const bool isOpen = call.player.Level() >= slot.unlockLevel;
  // A new record's "prevSpin" holds only a bet of 0; the screen is added by the first spin.
  const bool wasPlayed = SlotState(call, slot).at("prevSpin").contains("screenElements");
  // Key by key: nested braces build every value twice, and each reply holds this record for every slot.
  Json game;
  game["subGamePublicId"] = slot.id;
  game["subGameName"] = slot.name;
  game["minimumUserLevel"] = slot.unlockLevel;
  game["available"] = isOpen;
  game["freeSpinAmount"] = series.left;
  game["freeSpinBet"] = series.bet;
  game["bonusBarLevel"] = bar.Level();
  game["bonusBarValue"] = bar.Value();
  game["bonusBarMax"] = bar.Max();
  // Relies on the bets being sorted upwards and on there being at least one.
  game["minBet"] = bets.front();
  game["maxBet"] = bets.back();
  game["availableBets"] = bets;
  game["isOpenToAll"] = false;
  game["isDevMode"] = false;
  game["isMaintenance"] = SlotState(call, slot).at("maintenance");
  game["isNew"] = isOpen && !wasPlayed && slot.unlockLevel > 1;
  // Compares addresses, so `slot` has to refer to the element in the rules; a copy would not
  // match.
  game["isFeatured"] = &slot == &call.world.rules.slots.front();
  for (size_t index = 0; index < slot.jackpots.size(); ++index) {
    game["jackpotMultipliers"][std::string("isJackpot") + kJackpotNames[index]] = slot.jackpots[index].multiplier;
  }
  return game;
}

/// The slots: their records, their state when they open, and the spin.
class Slots : public Feature {
 public:
  Slots() : Feature("slots", {"spin"}) {}

  void AddRoutes(Routes& routes) override {
    routes["games-slots/slot/get-slot-info"] = SlotInfo;
    routes[kSpinPath] = Spin;
  }

  /// Here rather than in `NewState`, so that stored players get the slots that were added since.
  void Refresh(Call& call) override {
    for (const SlotRules& slot : call.world.rules.slots) {
      // Existing progress is left untouched. It is stored by name, so a renamed slot would start
      // afresh.
      if (State(call).contains(slot.name)) continue;
      State(call)[slot.name] = {
          {"freeSpins", 0}, {"freeSpinBet", 0}, {"freeSpinWin", 0},     {"heldReels", Json::array()},
          {"barLevel", 0},  {"barValue", 0},    {"maintenance", false}, {"prevSpin", {{"bet", 0}}}};
    }
  }

  void WriteUserData(Call& call, Json& userData) override {
    for (const SlotRules& slot : call.world.rules.slots) {
      userData["games"][slot.id] = GameRecord(call, slot);
      // Appends in the order of the rules, so it expects user data that doesn't hold the order
      // yet.
      userData["gamesOrder"].push_back(slot.id);
    }
  }

  void WriteAppInfo(Call& call, Json& appInfo) override {
    for (const SlotRules& slot : call.world.rules.slots) {
      appInfo["backendApiInfo"]["slotApiInfo"].push_back({{"slotId", slot.id}, {"spinUrl", kSpinPath}});
    }
  }
};

}  // namespace

std::unique_ptr<Feature> MakeSlots() {
  return std::make_unique<Slots>();
}

}  // namespace backend
