/*
 * Declares on the bus the shop's own messages and the questions it puts to other modules.
 */
#include "contracts/shop/messages.h"

namespace contracts {

void DeclareShopMessages(SignalBus& bus) {
  bus.Declare<PaymentPopupShouldBeOpenRequest, TryToPurchaseItemRequest, GetDailyCoinsViewEntityRequest,
              TryToCollectDailyCoinsRequest, GetPaymentsButtonRequest, GetPaymentsBannerRequest,
              GetExternalShopUIRequest, GetExternalRewardsRequest>();
}

}  // namespace contracts
