/*
 * Declares on the bus the signal of an available welcome bonus.
 */
#include "contracts/welcomebonus/messages.h"

namespace contracts {

void DeclareWelcomeBonusMessages(SignalBus& bus) {
  bus.Declare<OnWelcomeBonusAvailableSignal>();
}

}  // namespace contracts
