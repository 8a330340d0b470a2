/*
 * Finds the slot that a request names and the player's state in it. `BonusBar` keeps a reference
 * into that state, so filling or emptying the bar changes the player's own record.
 */
#include "backend/slots/slot_state.h"

#include <algorithm>

#include "backend/frame/feature.h"

namespace backend {

const SlotRules& RequestedSlot(Call& call, const std::string& field) {
  const std::vector<SlotRules>& slots = call.world.rules.slots;
  auto slot = std::ranges::find(slots, call.fields.Text(field), &SlotRules::id);
  if (slot == slots.end()) throw Refusal(kNotFound, "Unknown slot");
  if (call.player.Level() < slot->unlockLevel) {
    throw Refusal(kForbidden, slot->name + " opens at level " + std::to_string(slot->unlockLevel));
  }
  return *slot;
}

Json& SlotState(Call& call, const SlotRules& slot) {
  return call.player.state.at("slots").at(slot.name);
}

BonusBar::BonusBar(Call& call, const SlotRules& slot) : slot(slot), state(SlotState(call, slot)) {
  auto playsIt = [&](Feature* feature) { return feature->HasBonusGame(slot); };
  if (slot.bonusBar && std::ranges::any_of(call.Features(), playsIt)) max = slot.bonusBar->max;
}

void BonusBar::Collect(uint64_t icons, uint64_t bet) {
  if (max == 0 || IsFull()) return;
  // At 48 of 50, five icons count as two, in the value as well as in the level.
  icons = std::min(icons, max - Level());
  state["barLevel"] = Level() + icons;
  // Integers, so it divides last: 3 icons at a bet of 50 and 5 percent add 750 / 100 = 7.
  state["barValue"] = Value() + icons * bet * slot.bonusBar->valuePercent / 100;
}

void BonusBar::Empty() {
  state["barLevel"] = 0;
  state["barValue"] = 0;
}

}  // namespace backend
