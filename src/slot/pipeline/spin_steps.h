#pragma once

#include "slot/prelude.h"

// The processors that carry a spin in every slot, and that nothing but the container needs to know.

namespace slot {

/// The balance check, the locks, and the icons that may roll: pre_spin.cpp.
void BindPreSpinProcessors(Container& container);

/// The request, the top panel's progress and the plan of the anticipation: spin_stage.cpp.
void BindSpinStageProcessors(Container& container);

/// Coins, the level-up, the bonus game and the minigames: payout_steps.cpp.
void BindPayoutProcessors(Container& container);

}  // namespace slot
