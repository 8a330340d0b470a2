/*
 * Declares the settings popup's request and signal on the bus.
 */
#include "contracts/settings/messages.h"

namespace contracts {

void DeclareSettingsMessages(SignalBus& bus) {
  bus.Declare<SettingsPopupShouldBeOpenRequest, OnPaytableButtonClickedSignal>();
}

}  // namespace contracts
