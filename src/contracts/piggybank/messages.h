/*
 * Lets other modules open the piggy bank popup and read its current offer.
 */
#pragma once

#include "contracts/prelude.h"

namespace contracts {

/// Answered once the popup shows.
struct PiggyBankPopupShouldBeOpenRequest : EventBusRequest<DummyResponse> {
  // A value from `Places`; the top panel's button sends "lobby".
  std::string Place;
};

struct GetPiggyBankOfferResponse {
  std::string SkuId;
  std::string Name;
  float Price = 0;
  uint64_t Prize = 0;
  uint64_t MinPiggyBank = 0;
  uint64_t MaxPiggyBank = 0;
};

struct GetPiggyBankOfferRequest : EventBusRequest<GetPiggyBankOfferResponse> {};

void DeclarePiggyBankMessages(SignalBus& bus);

}  // namespace contracts
