/*
 * A parameterless signal for the welcome bonus, and its declaring function.
 */
#pragma once

#include "contracts/prelude.h"

namespace contracts {

struct OnWelcomeBonusAvailableSignal : SignalBase {};

void DeclareWelcomeBonusMessages(SignalBus& bus);

}  // namespace contracts
