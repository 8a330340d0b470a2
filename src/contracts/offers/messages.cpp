/*
 * Registers the special offer's three requests and two signals with the signal bus.
 */
#include "contracts/offers/messages.h"

namespace contracts {

void DeclareSpecialOfferMessages(SignalBus& bus) {
  bus.Declare<GetSpecialOfferConfigRequest, GetSpecialOfferButtonRequest, GetSpecialOfferBannerRequest,
              SpecialOfferPopupShouldBeOpenSignal, OnBuySpecialOfferClickSignal>();
}

}  // namespace contracts
