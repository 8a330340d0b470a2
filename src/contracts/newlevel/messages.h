#pragma once

#include "contracts/prelude.h"

namespace contracts {

struct LevelUpEntity {
  int Level = 0;
  uint64_t Bonus = 0;
  bool BonusesIncreased = false;
  uint64_t NewMaxBet = 0;
  std::string NewSlotName;  // both empty if the level opens no slot
  std::string NewSlotId;
};

struct LevelUpPopupShouldBeOpenRequest : EventBusRequest<DummyResponse> {
  LevelUpEntity Entity;
};

struct OnTryItButtonPressedSignal : SignalBase {
  std::string SlotName;
  std::string SlotId;
};

void DeclareNewLevelMessages(SignalBus& bus);

}  // namespace contracts
