#pragma once

#include "backend/frame/json.h"
#include "backend/slots/machine.h"

namespace backend {

/// A spin that a control command has ordered, by names ("bigWin fiveOfAKind") or by its screens. Either way it is
/// played by the slot's real rules, so its lines and its win agree with what it shows.
class ForcedSpin {
 public:
  /// Refuses an order that names something the slot does not know.
  ForcedSpin(const Rules& rules, const SlotRules& slot, const Json& order);

  /// Searches for a spin that has everything named and as little else as possible. Refuses when it finds none.
  SpinResult Play(const SpinSetup& setup, Random& random) const;

  /// These two are about the player, not the reels: the caller sees to them.
  bool RaisesLevel() const { return raisesLevel; }
  bool FillsBar() const { return fillsBar; }

 private:
  void ReadNames(const std::string& names);

  const Rules& rules;
  const SlotRules& slot;
  Steering script;
  /// One bit for each trait of a spin.
  bool isOptional = false;
  uint32_t wanted = 0;
  bool raisesLevel = false;
  bool fillsBar = false;
};

}  // namespace backend
