/*
 * Pays out a slot's full bonus bar through a pick or a wheel, multiplying the bar's value by what
 * was drawn. A pick draws, pays and empties the bar in one request. A wheel takes a colour with
 * each spin and adds up multipliers in the player's state until a spin lands on the other colour,
 * which pays the total. Both refuse to play while the bar is not full. Draws come from the world's
 * random source unless a control command has forced the next one.
 */
#include <algorithm>
#include <array>

#include "backend/frame/feature.h"
#include "backend/slots/slot_state.h"

namespace backend {
namespace {

constexpr const char* kPickPath = "games-slots/bonus-game/pick";
constexpr const char* kWheelStatePath = "games-slots/bonus-game/get-wheel";
constexpr const char* kWheelSelectPath = "games-slots/bonus-game/spin-wheel";

/// The wheel as the game draws it: even sectors are blue, odd ones red.
constexpr std::array<uint64_t, 8> kSectors = {2, 8, 4, 2, 10, 4, 8, 10};
// Indexed by sector modulo 2, so the order must match the colouring of `kSectors`.
constexpr std::array<const char*, 2> kColors = {"blue", "red"};

bool HasWheel(const SlotRules& slot) {
  return slot.bonusBar && slot.bonusBar->game == "wheel";
}

// The game reads a bonus game's errors from its action data.
Answer Succeed(Json action) {
  // An empty list is written on success too, so the key is present in either case.
  action["errors"] = Json::array();
  return {std::move(action)};
}

// The error goes into the action data and into the answer, whose errors make the envelope's
// "success" false. Unlike a thrown `Refusal`, this still ends in a normal reply with user data.
Answer Fail(const std::string& error) {
  return {{{"errors", Json::array({error})}}, {error}};
}

// The value has to be read before the bar is emptied. A bar worth 5,000 with multiplier 4 pays
// 20,000.
uint64_t PayOut(Call& call, BonusBar& bar, uint64_t multiplier) {
  const uint64_t win = bar.Value() * multiplier;
  call.player.Credit(Balance::Coins, win);
  bar.Empty();
  return win;
}

// A forced multiplier must be one of the slot's own, or the request is refused. Without one, the
// draw is made from the slot's list.
uint64_t DrawMultiplier(Call& call, const SlotRules& slot) {
  const std::vector<uint64_t>& multipliers = slot.bonusBar->multipliers;
  const auto forced = call.TakeForced("bonusMultiplier");
  if (!forced) return call.world.random.Pick(multipliers);
  if (!forced->is_number_integer() || !std::ranges::count(multipliers, forced->get<uint64_t>())) {
    throw Refusal(kConflict, slot.name + " has no multiplier " + Print(*forced));
  }
  return *forced;
}

// A forced sector wins over everything and is used as it is, so the multiplier is not drawn at
// all. Otherwise the multiplier is drawn first and a sector that shows it is looked up.
size_t DrawSector(Call& call, const SlotRules& slot) {
  if (const auto forced = call.TakeForced("bonusSector")) {
    if (!forced->is_number_integer() || forced->get<size_t>() >= kSectors.size()) {
      throw Refusal(kConflict, "The wheel has no sector " + Print(*forced));
    }
    return *forced;
  }
  const uint64_t multiplier = DrawMultiplier(call, slot);
  // The random start, 0 or 1, settles the colour, and steps of two stay on it. Each colour holds
  // 2, 4, 8 and 10 once, so multiplier 4 ends on sector 2 when blue and on sector 5 when red. A
  // change to `kSectors` must keep every multiplier on both colours, or some draws end in the
  // refusal below.
  for (size_t sector = call.world.random.Below(kColors.size()); sector < kSectors.size(); sector += kColors.size()) {
    if (kSectors[sector] == multiplier) return sector;
  }
  throw Refusal(kConflict, "The wheel has no multiplier " + std::to_string(multiplier));
}

Answer Pick(Call& call) {
  const SlotRules& slot = RequestedSlot(call);
  if (!slot.bonusBar || HasWheel(slot)) throw Refusal(kBadRequest, slot.name + " has no pick game");
  BonusBar bar(call, slot);
  // Checked before the draw, so that a refused pick uses up neither a random number nor a forced
  // multiplier.
  if (!bar.IsFull()) return Fail("The bonus bar is not full");

  const uint64_t multiplier = DrawMultiplier(call, slot);
  Json action = {{"subGameName", slot.name}, {"winAmount", PayOut(call, bar, multiplier)}};
  if (slot.bonusBar->game == "pickMultiplier") {
    action["multiplier"] = multiplier;
    // The set sorts the multipliers and drops repeats, so the client gets each value once.
    action["multiplierList"] = std::set(slot.bonusBar->multipliers.begin(), slot.bonusBar->multipliers.end());
  }
  return Succeed(std::move(action));
}

/// The games that pay out a slot's full bonus bar. A pick is over at once; a wheel keeps its total between requests.
class BonusGames : public Feature {
 public:
  BonusGames() : Feature("bonusGames", {"bonusMultiplier", "bonusSector"}) {}

  void AddRoutes(Routes& routes) override {
    routes[kPickPath] = Pick;
    routes[kWheelStatePath] = [this](Call& call) { return WheelState(call); };
    routes[kWheelSelectPath] = [this](Call& call) { return SpinWheel(call); };
  }

  /// Here rather than in `NewState`, so that stored players get the wheels that were added since.
  void Refresh(Call& call) override {
    for (const SlotRules& slot : call.world.rules.slots) {
      // `emplace` leaves an existing entry alone, so a game under way keeps its number and total.
      if (HasWheel(slot)) State(call).emplace(slot.name, NewWheelGame(1));
    }
  }

  /// {"fill": slot name, "value": coins}
  Json Control(Call& call, const Json& argument) override {
    const std::vector<SlotRules>& slots = call.world.rules.slots;
    const auto slot = std::ranges::find(slots, argument.at("fill").get<std::string>(), &SlotRules::name);
    if (slot == slots.end() || !slot->bonusBar) throw Refusal(kBadRequest, "No such slot has a bonus bar");
    // Level and value are set together: the level makes the bar full, and the value is what the
    // multiplier will be applied to.
    SlotState(call, *slot).update({{"barLevel", slot->bonusBar->max}, {"barValue", argument.at("value")}});
    return nullptr;
  }

  bool HasBonusGame(const SlotRules&) override { return true; }

  void WriteAppInfo(Call& call, Json& appInfo) override {
    for (const SlotRules& slot : call.world.rules.slots) {
      if (!slot.bonusBar) continue;
      Json entry = {{"slotId", slot.id}, {"gameType", "Pick"}, {"selectUrl", kPickPath}};
      if (HasWheel(slot)) {
        // `update` replaces the pick's type and URL from the line above and adds the URL for
        // reading the wheel's state.
        entry.update({{"gameType", "Wheel"}, {"selectUrl", kWheelSelectPath}, {"getUrl", kWheelStatePath}});
      }
      appInfo["backendApiInfo"]["bonusGameApiInfo"].push_back(std::move(entry));
    }
  }

 private:
  static Json NewWheelGame(int number) { return {{"number", number}, {"totalMultiplier", 0}}; }
  // The id changes with the number, which grows by one when a game ends. An id from a finished
  // game is therefore turned down by `SpinWheel` even once the bar is full again.
  static std::string IdOf(const Json& game) { return "wheel-" + Print(game.at("number")); }

  static const SlotRules& RequestedWheel(Call& call) {
    const SlotRules& slot = RequestedSlot(call);
    if (!HasWheel(slot)) throw Refusal(kBadRequest, slot.name + " has no wheel");
    return slot;
  }

  Answer WheelState(Call& call) const {
    const SlotRules& slot = RequestedWheel(call);
    if (!BonusBar(call, slot).IsFull()) return Fail("The bonus bar is not full");
    const Json& game = State(call).at(slot.name);
    return Succeed(
        {{"bonusGameId", IdOf(game)}, {"bonusGameStatus", {{"totalMultiplier", game.at("totalMultiplier")}}}});
  }

  /// Every spin adds its sector to the total. The first that misses the chosen colour is the last.
  Answer SpinWheel(Call& call) const {
    const SlotRules& slot = RequestedWheel(call);
    const std::string chosen = call.fields.Text("color");
    if (!std::ranges::count(kColors, chosen)) throw Refusal(kBadRequest, "The colour is 'blue' or 'red'");
    BonusBar bar(call, slot);
    if (!bar.IsFull()) return Fail("The bonus bar is not full");
    // A reference into the player's state, so the assignments below are what the next spin will
    // find.
    Json& game = State(call).at(slot.name);
    if (call.fields.Text("bonusGameId") != IdOf(game)) return Fail("This game is not under way");

    const size_t sector = DrawSector(call, slot);
    const std::string color = kColors[sector % kColors.size()];
    // The sector that ends the game counts as well. With blue chosen, sector 2 gives a total of 4
    // and play goes on; sector 3 is red, adds 2 and ends the game with 6 times the bar's value.
    const uint64_t total = game.at("totalMultiplier").get<uint64_t>() + kSectors[sector];
    const bool isFinished = color != chosen;
    game["totalMultiplier"] = total;
    // The stored total starts again from 0 here, while the reply and the payout below use the
    // local `total`.
    if (isFinished) game = NewWheelGame(game.at("number").get<int>() + 1);
    return Succeed({{"subGameName", slot.name},
                    {"color", color},
                    {"multiplier", kSectors[sector]},
                    {"sectorOffset", sector},
                    {"status", isFinished ? "finished" : "active"},
                    {"totalMultiplier", total},
                    {"winAmount", isFinished ? PayOut(call, bar, total) : 0}});
  }
};

}  // namespace

std::unique_ptr<Feature> MakeBonusGames() {
  return std::make_unique<BonusGames>();
}

}  // namespace backend
