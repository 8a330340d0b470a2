/*
 * Declares the two collect requests for time bonuses on the bus.
 */
#include "contracts/timebonuses/messages.h"

namespace contracts {

void DeclareTimeBonusMessages(SignalBus& bus) {
  bus.Declare<CollectDailyCoinsRequest, CollectHourlyBonusRequest>();
}

}  // namespace contracts
