/*
 * Registers the level-up popup request and the try-it signal with the signal bus.
 */
#include "contracts/newlevel/messages.h"

namespace contracts {

void DeclareNewLevelMessages(SignalBus& bus) {
  bus.Declare<LevelUpPopupShouldBeOpenRequest, OnTryItButtonPressedSignal>();
}

}  // namespace contracts
