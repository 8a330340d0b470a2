/*
 * Plays one spin by a slot's rules, from the landing of the reels to the pay of its lines. A
 * `Spin` serves a single call of `PlaySpin`; its steps share `result`, and later steps read what
 * earlier ones left there, so their order in `Play` matters. Screens come from `Land`, which hands
 * out the steering's screens first and rolls the strips once they are used up.
 */
#include "backend/slots/machine.h"

#include <algorithm>

namespace backend {
namespace {

int CountIf(const Screen& screen, auto matches) {
  int count = 0;
  for (const Reel& reel : screen) count += std::ranges::count_if(reel, matches);
  return count;
}

bool Shows(const Reel& reel, const Icon* icon) {
  return std::ranges::count(reel, icon) > 0;
}

/// One spin while it is played.
class Spin {
 public:
  Spin(const SlotRules& slot, const SpinSetup& setup, Random& random, const Steering& steering)
      : slot(slot), setup(setup), random(random), steering(steering) {}

  // Callable only on a temporary, because it moves `result` out and leaves the object spent.
  SpinResult Play() && {
    Screen landed = Land(setup.isFree ? slot.freeStrips : slot.baseStrips);
    // Held reels turn wild before the scatters are counted, so whatever landed on them does not
    // count.
    for (int reel : setup.heldReels) std::ranges::fill(landed.at(reel), slot.wild);
    CountScatters(landed);
    result.screens.push_back(std::move(landed));

    // A chain would roll away the icons that won these.
    if (result.freeSpins == 0 && !result.jackpot) {
      if (slot.lockedReelRespins) PlayLockedReelRespins(*slot.lockedReelRespins);
      if (slot.frozenRespins) PlayFrozenRespins(*slot.frozenRespins);
    }

    // A copy taken after the chains: hidden icons open and wilds spread here, while `screens`
    // keeps what landed.
    result.payingScreen = result.screens.back();
    if (slot.hiddenIcon) OpenHiddenIcons();
    if (slot.holdsWilds && setup.isFree) HoldWilds();
    result.lineWins = PayLines(result.payingScreen);
    result.isFiveOfAKind = std::ranges::any_of(result.lineWins, &LineWin::IsFiveOfAKind);

    if (slot.hasBonusRespin && !setup.isFree && result.freeSpins == 0) PlayBonusRespin();
    return std::move(result);
  }

 private:
  Screen Land(const std::vector<Reel>& strips) {
    // A scripted screen is used as it is, without retries and without swapping in inactive forms.
    if (landings < steering.screens.size()) return steering.screens[landings++];
    Screen screen(slot.reels, Reel(slot.rows));
    for (int reel = 0; reel < slot.reels; ++reel) {
      // Counted for each reel on its own: with 2 retries a reel rolls at most three times, and
      // stops early once it shows the lure.
      int retries = steering.retries;
      do {
        Roll(strips[reel], screen[reel]);
      } while (retries-- > 0 && !Shows(screen[reel], steering.lure));
    }
    return screen;
  }

  void Roll(const Reel& strip, Reel& shown) {
    size_t stop = random.Below(strip.size());
    for (const Icon*& icon : shown) {
      // The strip is a ring: on a strip of 30, a stop at 29 with three rows shows entries 29, 0
      // and 1.
      icon = strip[stop++ % strip.size()];
      if (!setup.collects && icon->inactiveForm) icon = icon->inactiveForm;
    }
  }

  void CountScatters(const Screen& screen) {
    result.freeSpins = slot.freeSpins[CountFreeSpinIcons(slot, screen, slot.reels)];
    if (setup.collects) result.collected = CountIf(screen, [](const Icon* icon) { return icon->isCollected; });
    const int jackpotIcons = CountIf(screen, [&](const Icon* icon) { return icon == slot.jackpotIcon; });
    // The last jackpot whose count is reached wins, so the list must rise: with counts of 6, 7, 8
    // and 9, eight icons give index 2.
    for (size_t index = 0; index < slot.jackpots.size(); ++index) {
      if (jackpotIcons >= slot.jackpots[index].icons) result.jackpot = index;
    }
    if (result.jackpot) result.win += slot.jackpots[*result.jackpot].multiplier * setup.bet;
  }

  void PlayLockedReelRespins(const SlotRules::LockedReelRespins& chain) {
    if (std::ranges::count(result.screens[0][0], chain.icon) < slot.rows) return;
    for (int played = 0; played < chain.count; ++played) {
      Respin();
      // Put back by hand, since `Sticks` need not hold the icon that locked this reel.
      result.screens.back()[0] = result.screens[0][0];
    }
  }

  void PlayFrozenRespins(const SlotRules::FrozenRespins& chain) {
    // Makes the first check ask for at least `minIcons`. With 6, the chain starts at six icons,
    // goes on if the re-spin brings eight, and ends if the next one still shows eight. A full
    // screen ends it too.
    int before = chain.minIcons - 1;
    for (int played = 0; played < chain.maxCount; ++played) {
      const int frozen = CountIf(result.screens.back(), [&](const Icon* icon) { return Sticks(slot, icon); });
      if (frozen <= before || frozen == slot.reels * slot.rows) return;
      before = frozen;
      Respin();
    }
  }

  void Respin() {
    Screen next = Land(slot.respinStrips);
    const Screen& shown = result.screens.back();
    for (int reel = 0; reel < slot.reels; ++reel) {
      for (int row = 0; row < slot.rows; ++row) {
        if (Sticks(slot, shown[reel][row])) next[reel][row] = shown[reel][row];
      }
    }
    // Must stay last: growing the list may move its screens and leave `shown` dangling.
    result.screens.push_back(std::move(next));
  }

  void OpenHiddenIcons() {
    for (Reel& reel : result.payingScreen) {
      if (!Shows(reel, slot.hiddenIcon)) continue;
      // Drawn once, at the first reel that needs it, so all hidden icons of a spin open into the
      // same icon.
      if (!result.revealed) result.revealed = steering.reveal ? steering.reveal : random.Pick(slot.payingIcons);
      std::ranges::replace(reel, slot.hiddenIcon, result.revealed);
    }
  }

  void HoldWilds() {
    for (int reel = 0; reel < slot.reels; ++reel) {
      if (!Shows(result.payingScreen[reel], slot.wild)) continue;
      std::ranges::fill(result.payingScreen[reel], slot.wild);
      // Reels held from earlier spins are wild already and are listed again, so this is the full
      // set and not just the new ones.
      result.heldReels.push_back(reel);
    }
  }

  /// One icon short of free spins, the reels whose icons did not count get a second chance, and the lines pay again.
  void PlayBonusRespin() {
    const Screen& shown = result.payingScreen;
    // If three icons win free spins, two on the screen pass this check and one does not.
    if (slot.freeSpins[CountFreeSpinIcons(slot, shown, slot.reels) + 1] == 0) return;
    Screen next = Land(slot.respinStrips);
    for (int reel = 0; reel < slot.reels; ++reel) {
      // A reel stays only if it adds to the count. Under `Anticipation::Run`, icons on the first
      // and third reels with none on the second keep just the first.
      if (CountFreeSpinIcons(slot, shown, reel + 1) > CountFreeSpinIcons(slot, shown, reel)) {
        next[reel] = shown[reel];
      } else {
        result.bonusRespinReels.push_back(reel);
      }
    }
    result.freeSpins = slot.freeSpins[CountFreeSpinIcons(slot, next, slot.reels)];
    // Only the addition to `result.win` is wanted here; `lineWins` goes on describing the paying
    // screen.
    PayLines(next);
    result.bonusRespinScreen = std::move(next);
  }

  /// A line pays the best run from the left, in which wilds stand for any paying icon.
  std::vector<LineWin> PayLines(const Screen& screen) {
    std::vector<LineWin> wins;
    for (int line = 0; line < std::ssize(slot.lines); ++line) {
      auto iconOn = [&](int reel) { return screen[reel][slot.lines[line][reel]]; };
      LineWin best = {line};
      for (const Icon* icon : slot.payingIcons) {
        int length = 0;
        while (length < slot.reels && (iconOn(length) == slot.wild || iconOn(length)->paysAs == icon)) ++length;
        // The bet is spread over the lines: 100 on 20 lines stakes 5 on each, so a pay of 10 gives
        // 50. A run of length 0 finds the 0 at the head of `pays`.
        const uint64_t amount = icon->pays[length] * (setup.bet / slot.lines.size());
        // On equal amounts the icon that comes first in `payingIcons` keeps the line.
        if (amount > best.amount) best = {line, length, amount};
      }
      if (best.amount > 0) wins.push_back(best);
      result.win += best.amount;
    }
    return wins;
  }

  const SlotRules& slot;
  const SpinSetup& setup;
  Random& random;
  const Steering& steering;
  size_t landings = 0;
  SpinResult result;
};

}  // namespace

SpinResult PlaySpin(const SlotRules& slot, const SpinSetup& setup, Random& random, const Steering& steering) {
  return Spin(slot, setup, random, steering).Play();
}

bool Sticks(const SlotRules& slot, const Icon* icon) {
  // Without frozen re-spins the hidden icon sticks instead; where the slot has none, the null
  // matches no cell.
  return icon == slot.wild || icon == (slot.frozenRespins ? slot.frozenRespins->icon : slot.hiddenIcon);
}

int CountFreeSpinIcons(const SlotRules& slot, const Screen& screen, int reels) {
  int count = 0;
  for (int reel = 0; reel < reels; ++reel) {
    const int shown = std::ranges::count(screen[reel], slot.freeSpinIcon);
    // With one icon each on the first, second and fourth reels, `Run` counts 2 and the other kinds
    // count 3.
    if (shown == 0 && slot.anticipation == Anticipation::Run) break;
    count += shown;
  }
  return count;
}

}  // namespace backend
