/*
 * Makes the bonus game request known to the signal bus.
 */
#include "contracts/bonusgames/messages.h"

namespace contracts {

void DeclareBonusGamesMessages(SignalBus& bus) {
  bus.Declare<ShowBonusGameRequest>();
}

}  // namespace contracts
