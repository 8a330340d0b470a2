/*
 * Registers the daily bonus popup and button requests with the signal bus.
 */
#include "contracts/dailybonus/messages.h"

namespace contracts {

void DeclareDailyBonusMessages(SignalBus& bus) {
  bus.Declare<DailyBonusPopupShouldBeOpenRequest, GetDailyBonusButtonRequest>();
}

}  // namespace contracts
