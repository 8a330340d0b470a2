/*
 * Registers the two mission requests, collecting and button, with the signal bus.
 */
#include "contracts/missions/messages.h"

namespace contracts {

void DeclareMissionsMessages(SignalBus& bus) {
  bus.Declare<CollectMissionRequest, GetMissionsButtonRequest>();
}

}  // namespace contracts
