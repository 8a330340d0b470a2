/*
 * Declares on the bus the opening signals of both wheels.
 */
#include "contracts/wheels/messages.h"

namespace contracts {

void DeclareWheelMessages(SignalBus& bus) {
  bus.Declare<OnFreeWheelOfFortunePopupShouldBeOpenSignal, OnRoyalWheelOfFortunePopupShouldBeOpenSignal>();
}

}  // namespace contracts
