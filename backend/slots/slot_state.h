#pragma once

#include "backend/frame/call.h"

namespace backend {

/// The slot that the request names in `field`. Refuses an unknown one, and one that the player has not opened yet.
const SlotRules& RequestedSlot(Call& call, const std::string& field = "subGamePublicId");

/// A player's state in one slot: its free spins, its last spin and its bonus bar.
Json& SlotState(Call& call, const SlotRules& slot);

/// A slot's bonus bar, through which the slot and its bonus game meet. Spins fill it; the game pays and empties it.
class BonusBar {
 public:
  BonusBar(Call& call, const SlotRules& slot);

  /// 0 while the bar is off, as it is until a feature has a bonus game for the slot.
  uint64_t Max() const { return max; }
  uint64_t Level() const { return max == 0 ? 0 : state.at("barLevel").get<uint64_t>(); }
  /// The coins that the bonus game starts from.
  uint64_t Value() const { return max == 0 ? 0 : state.at("barValue").get<uint64_t>(); }
  bool IsFull() const { return max != 0 && Level() >= max; }

  /// Takes as many of the icons as it has room for.
  void Collect(uint64_t icons, uint64_t bet);
  void Empty();

 private:
  const SlotRules& slot;
  Json& state;
  uint64_t max = 0;
};

}  // namespace backend
