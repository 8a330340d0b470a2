#pragma once

#include "tools/drive/driver.h"

namespace bench {

using namespace drive;

/// A rich player in simulation, whom no popup disturbs unasked. Begins in the lobby.
class SlotPlayer : public Driver {
 public:
  SlotPlayer();

  std::vector<std::string> SlotNames();
  /// Whether or not its tile is on the screen.
  void OpenSlot(const std::string& name);
  void LeaveSlot();

  /// Plays at least so many spins on auto spin, and every popup and bonus game between them, and comes to rest.
  /// Answers how many it were.
  int AutoSpin(int count);
  int CountRollingReels();
  bool IsIdle() { return IsTappable("BetPlus") || IsTappable("BetMinus"); }

 private:
  /// Empties the driver's records, which are no part of the game, and answers how many spins they held.
  int ForgetRecords();
  bool TapInPopup();

  SeededRandom whim{1};
};

}  // namespace bench
