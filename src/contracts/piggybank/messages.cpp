/*
 * Registers the piggy bank's popup and offer requests with the signal bus.
 */
#include "contracts/piggybank/messages.h"

namespace contracts {

void DeclarePiggyBankMessages(SignalBus& bus) {
  bus.Declare<PiggyBankPopupShouldBeOpenRequest, GetPiggyBankOfferRequest>();
}

}  // namespace contracts
