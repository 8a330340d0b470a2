#pragma once

#include "contracts/prelude.h"

namespace contracts {

// Both are ignored while a wheel is open.

struct OnFreeWheelOfFortunePopupShouldBeOpenSignal : SignalBase {
  std::string Place;
};

struct OnRoyalWheelOfFortunePopupShouldBeOpenSignal : SignalBase {
  std::string Place;
};

void DeclareWheelMessages(SignalBus& bus);

}  // namespace contracts
