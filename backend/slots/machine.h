#pragma once

#include "backend/frame/random.h"
#include "backend/slots/rules.h"

namespace backend {

struct SpinSetup {
  uint64_t bet = 0;
  bool isFree = false;
  /// The bet is high enough for the bonus bar.
  bool collects = true;
  /// The reels that earlier free spins of the series have turned wild.
  std::vector<int> heldReels;
};

/// Takes the place of chance, for a forced outcome.
struct Steering {
  /// What lands: first on the spin, then on each re-spin. Held and locked cells stay as they are.
  std::vector<Screen> screens;
  /// What hidden icons turn into.
  const Icon* reveal = nullptr;
  /// A reel that does not show `lure` rolls again, up to `retries` times.
  const Icon* lure = nullptr;
  int retries = 0;
};

struct LineWin {
  bool IsFiveOfAKind() const { return length == 5; }

  int line = 0;
  int length = 0;
  uint64_t amount = 0;
};

struct SpinResult {
  bool HasChain() const { return screens.size() > 1; }
  bool HasBonusRespin() const { return !bonusRespinReels.empty(); }

  /// The spin's own screen, then one for each re-spin of a chain. Hidden icons are still closed.
  std::vector<Screen> screens;
  /// The last of them as it counts: hidden icons opened, held reels wild.
  Screen payingScreen;
  std::vector<LineWin> lineWins;
  /// Everything that the spin pays: lines, jackpot and bonus re-spin.
  uint64_t win = 0;
  bool isFiveOfAKind = false;
  int freeSpins = 0;
  /// An index into the slot's jackpots.
  std::optional<size_t> jackpot;
  /// Icons for the bonus bar.
  uint64_t collected = 0;
  const Icon* revealed = nullptr;
  std::vector<int> heldReels;
  std::vector<int> bonusRespinReels;
  Screen bonusRespinScreen;
};

/// Plays one spin with all its re-spins. It knows nothing of players.
SpinResult PlaySpin(const SlotRules& slot, const SpinSetup& setup, Random& random, const Steering& steering = {});

/// Whether an icon stays where it is in the slot's chain of re-spins.
bool Sticks(const SlotRules& slot, const Icon* icon);

/// The free-spin icons that count, on the first `reels` reels of a screen.
int CountFreeSpinIcons(const SlotRules& slot, const Screen& screen, int reels);

}  // namespace backend
