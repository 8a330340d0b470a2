#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct Icon {
  std::string id;
  /// The icon that it counts as on a line: itself, or the plain form of a tagged icon. Null if it never pays.
  const Icon* paysAs = nullptr;
  /// In line bets, by the length of the run.
  std::vector<uint64_t> pays;
  /// It adds to the bonus bar.
  bool isCollected = false;
  /// What lands in its place while the bet is too low for the bonus bar.
  const Icon* inactiveForm = nullptr;
};

/// The icons of a strip or of one reel of a screen, from the top.
using Reel = std::vector<const Icon*>;
using Screen = std::vector<Reel>;

enum class Anticipation { None, Count, Run };

inline constexpr std::array<const char*, 4> kJackpotNames = {"Mini", "Minor", "Major", "Grand"};

/// One slot, as its rules file defines it (see docs/architecture.md).
struct SlotRules {
  struct BonusBar {
    /// "pick", "pickMultiplier" or "wheel".
    std::string game;
    /// How many collected icons fill it.
    uint64_t max = 0;
    /// What each icon adds to its value, in percent of the bet.
    uint64_t valuePercent = 0;
    /// The slot's return counts on its bonus game paying this many times the bar's value, on average.
    double averageMultiplier = 1;
    bool hasMinimumBet = false;
    /// The multipliers that its bonus game awards, each as often as its weight says.
    std::vector<uint64_t> multipliers;
  };
  struct Jackpot {
    int icons = 0;
    uint64_t multiplier = 0;
  };
  struct LockedReelRespins {
    /// A first reel full of it starts them.
    const Icon* icon = nullptr;
    int count = 0;
  };
  struct FrozenRespins {
    /// `minIcons` of it and of wilds start them, and freeze. They go on while more land.
    const Icon* icon = nullptr;
    int minIcons = 0;
    int maxCount = 0;
  };

  /// Null if the slot has no such icon.
  const Icon* FindIcon(std::string_view iconId) const;

  std::string name;
  std::string id;
  int unlockLevel = 1;
  int reels = 0;
  int rows = 0;

  std::vector<std::unique_ptr<Icon>> icons;
  /// The icons with pays of their own, the best first.
  std::vector<const Icon*> payingIcons;
  const Icon* wild = nullptr;
  const Icon* freeSpinIcon = nullptr;
  const Icon* jackpotIcon = nullptr;
  const Icon* hiddenIcon = nullptr;

  /// The row on each reel. A line's number is its index plus one.
  std::vector<std::vector<int>> lines;
  std::vector<Reel> baseStrips;
  std::vector<Reel> freeStrips;
  std::vector<Reel> respinStrips;

  /// The free spins won, by the number of icons that count.
  std::vector<int> freeSpins;
  /// With `Run`, free-spin icons count only on adjacent reels from the left.
  Anticipation anticipation = Anticipation::None;
  /// Empty, or one for each of `kJackpotNames`.
  std::vector<Jackpot> jackpots;
  std::optional<BonusBar> bonusBar;
  std::optional<LockedReelRespins> lockedReelRespins;
  std::optional<FrozenRespins> frozenRespins;
  bool hasBonusRespin = false;
  bool holdsWilds = false;
};

enum class WinClass { None, Big, Huge, Mega };

struct Rules {
  struct Bet {
    uint64_t amount = 0;
    int level = 1;
  };

  /// A special offer, whose pictures show its name and price.
  struct Offer {
    std::string product;
    std::string name;
    double price = 0;
    uint64_t coins = 0;
  };

  /// The bets on offer, lowest first.
  std::vector<uint64_t> BetsAt(int level) const;
  WinClass ClassOf(uint64_t win, uint64_t bet) const;

  /// In the order in which they open.
  std::vector<SlotRules> slots;
  std::vector<Bet> bets;
  Offer puzzleOffer;
  Offer defaultOffer;
  /// From how many bets a win is big, huge and mega.
  std::array<uint64_t, 3> winClasses = {};
};

/// Reads "common.json" and, as a slot, every other JSON file of the folder. Errors name the file.
Rules LoadRules(const std::string& folder);

}  // namespace backend
