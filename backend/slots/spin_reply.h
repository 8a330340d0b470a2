#pragma once

#include "backend/frame/json.h"
#include "backend/slots/machine.h"

namespace backend {

/// A screen as it goes on the wire: its icon ids, row by row.
Json GridOf(const Screen& screen);

/// The part of a spin's action data that does not depend on the player.
Json DescribeSpin(const Rules& rules, const SlotRules& slot, const SpinSetup& setup, const SpinResult& result);

}  // namespace backend
