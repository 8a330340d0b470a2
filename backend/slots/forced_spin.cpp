/*
 * Turns an order into a spin by playing the slot's real spin again and again and keeping the best
 * fit. The constructor reads the order into a mask of wanted traits, some flags and a script of
 * fixed screens. `Play` steers `PlaySpin` with that script and a lure, then compares the traits of
 * each result with the mask. A trait's bit is its row in `kTraits`, so masks made from names and
 * masks made from results agree.
 */
#include "backend/slots/forced_spin.h"

#include <algorithm>
#include <bit>
#include <sstream>

#include "backend/frame/refusal.h"

namespace backend {
namespace {

constexpr int kMaxAttempts = 100'000;
/// How long the search goes on for a plainer spin once it has one that will do.
constexpr int kPolishAttempts = 2'000;
constexpr int kMaxLureRetries = 24;

// Holds references to the attempt's result, so it must not be used once that result has been moved
// into `best`.
struct Candidate {
  const SlotRules& slot;
  const SpinSetup& setup;
  const SpinResult& result;
  WinClass winClass;
};

struct Trait {
  std::string_view name;
  bool (*isIn)(const Candidate&);
  /// The icon that makes it likelier. Empty for the slot's best.
  std::string_view lure;
  /// The player sees it, so it is left out where nobody asked for it.
  bool isNoticeable = true;
};

// Looks at all reels but the last: with five reels, two counting icons on the first four are
// enough, whatever the fifth shows.
bool Anticipates(const Candidate& spin) {
  return spin.slot.anticipation != Anticipation::None &&
         CountFreeSpinIcons(spin.slot, spin.result.screens.front(), spin.slot.reels - 1) >= 2;
}

// The masks are `uint32_t`, so the table can hold at most 32 rows. A spin that pays only a jackpot
// is neither "loss" nor "win", since "win" asks for a line. An empty `jackpot` compares unequal to
// 0, so it is not taken for the first one.
constexpr Trait kTraits[] = {
    {"loss", [](const Candidate& spin) { return spin.result.win == 0; }, "", false},
    {"win", [](const Candidate& spin) { return !spin.result.lineWins.empty(); }, "", false},
    {"bigWin", [](const Candidate& spin) { return spin.winClass == WinClass::Big; }},
    {"hugeWin", [](const Candidate& spin) { return spin.winClass == WinClass::Huge; }},
    {"megaWin", [](const Candidate& spin) { return spin.winClass == WinClass::Mega; }},
    {"fiveOfAKind", [](const Candidate& spin) { return spin.result.isFiveOfAKind; }},
    {"freeSpins", [](const Candidate& spin) { return spin.result.freeSpins > 0; }, "freeSpin"},
    {"anticipation", Anticipates, "freeSpin"},
    {"jackpotMini", [](const Candidate& spin) { return spin.result.jackpot == 0u; }, "jackpot"},
    {"jackpotMinor", [](const Candidate& spin) { return spin.result.jackpot == 1u; }, "jackpot"},
    {"jackpotMajor", [](const Candidate& spin) { return spin.result.jackpot == 2u; }, "jackpot"},
    {"jackpotGrand", [](const Candidate& spin) { return spin.result.jackpot == 3u; }, "jackpot"},
    {"respins", [](const Candidate& spin) { return spin.result.HasChain(); }},
    {"bonusRespin", [](const Candidate& spin) { return spin.result.HasBonusRespin(); }, "freeSpin"},
    {"hidden", [](const Candidate& spin) { return spin.result.revealed != nullptr; }, "hidden"},
    {"heldWild", [](const Candidate& spin) { return spin.result.heldReels.size() > spin.setup.heldReels.size(); }},
    {"collect", [](const Candidate& spin) { return spin.result.collected > 0; }},
};

uint32_t TraitBits(auto has) {
  uint32_t bits = 0;
  for (size_t index = 0; index < std::size(kTraits); ++index) bits |= has(kTraits[index]) << index;
  return bits;
}

// An id that is not a string is looked up by its printed JSON, so a bare number can name an icon.
const Icon* ReadIcon(const SlotRules& slot, const Json& id) {
  const Icon* icon = slot.FindIcon(id.is_string() ? id.get<std::string>() : Print(id));
  if (!icon) throw Refusal(kConflict, slot.name + " has no icon " + Print(id));
  return icon;
}

// The order lists rows, while a `Screen` is a list of reels, so this transposes: the icon at row
// 1, reel 2 ends up in `screen[2][1]`.
Screen ReadScreen(const SlotRules& slot, const Json& rows) {
  auto fits = [&](const Json& row) { return std::ssize(row) == slot.reels; };
  if (std::ssize(rows) != slot.rows || !std::all_of(rows.begin(), rows.end(), fits)) {
    throw Refusal(kConflict, "The forced screen does not have the rows and reels of " + slot.name);
  }
  Screen screen(slot.reels);
  for (const Json& row : rows) {
    for (int reel = 0; reel < slot.reels; ++reel) screen[reel].push_back(ReadIcon(slot, row.at(reel)));
  }
  return screen;
}

}  // namespace

ForcedSpin::ForcedSpin(const Rules& rules, const SlotRules& slot, const Json& order) : rules(rules), slot(slot) {
  if (order.is_string()) {
    ReadNames(order);
    return;
  }
  ReadNames(order.value("outcome", ""));
  // The spin's own screen goes in before those of the re-spins, because `PlaySpin` uses them up in
  // this order.
  if (order.contains("screen")) script.screens.push_back(ReadScreen(slot, order["screen"]));
  for (const Json& rows : order.value("respins", Json::array())) script.screens.push_back(ReadScreen(slot, rows));
  if (order.contains("reveal")) script.reveal = ReadIcon(slot, order["reveal"]);
}

void ForcedSpin::ReadNames(const std::string& names) {
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    if (name == "levelUp") {
      raisesLevel = true;
      continue;
    }
    if (name == "maybe") {
      isOptional = true;
      continue;
    }
    if (name == "fullBar") {
      fillsBar = true;
      // A full bar also needs a spin that collects something, so the name goes on as that trait.
      name = "collect";
    }
    const uint32_t bit = TraitBits([&](const Trait& trait) { return trait.name == name; });
    if (bit == 0) throw Refusal(kConflict, "No spin can be forced by the name '" + name + "'");
    wanted |= bit;
  }
}

SpinResult ForcedSpin::Play(const SpinSetup& setup, Random& random) const {
  const uint32_t unwanted = TraitBits([](const Trait& trait) { return trait.isNoticeable; }) & ~wanted;
  // Each wanted trait with a lure adds its icon to the draw, so "freeSpins anticipation" puts the
  // free-spin icon in twice beside the first paying icon.
  std::vector<const Icon*> lures = {slot.payingIcons.front()};
  for (size_t index = 0; index < std::size(kTraits); ++index) {
    const Icon* lure = slot.FindIcon(kTraits[index].lure);
    if (lure && (wanted >> index & 1)) lures.push_back(lure);
  }

  Steering steering = script;
  std::optional<SpinResult> best;
  // Higher than any possible number of extras, so the first spin with everything wanted is
  // accepted.
  int fewestExtras = std::size(kTraits);
  for (int attempt = 0, limit = isOptional ? kMaxAttempts / 20 : kMaxAttempts; attempt < limit && fewestExtras > 0;
       ++attempt) {
    steering.lure = random.Pick(lures);
    // Even attempts roll without the lure, which keeps outcomes within reach that the lure would
    // make rarer.
    steering.retries = attempt % 2 == 0 ? 0 : random.Below(kMaxLureRetries);
    SpinResult result = PlaySpin(slot, setup, random, steering);
    const Candidate candidate = {slot, setup, result, rules.ClassOf(result.win, setup.bet)};
    const uint32_t traits = TraitBits([&](const Trait& trait) { return trait.isIn(candidate); });
    const int extras = std::popcount(traits & unwanted);
    if ((traits & wanted) != wanted || extras >= fewestExtras) continue;
    best = std::move(result);
    fewestExtras = extras;
    // Each improvement restarts the countdown: a hit on attempt 300 lets the search run through
    // attempt 2,299 unless a spin without extras ends it sooner.
    limit = attempt + kPolishAttempts;
  }
  // An optional order that was not met becomes an ordinary spin, without the script.
  if (!best && isOptional) return PlaySpin(slot, setup, random);
  if (!best) throw Refusal(kConflict, "The forced outcome cannot happen in this spin of " + slot.name);
  return std::move(*best);
}

}  // namespace backend
