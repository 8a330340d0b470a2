/*
 * Turns the backend's records into what the popups draw, and throws where a wheel could not be
 * drawn. The base class reads the config, the balances and the result of a spin through the
 * service. The royal class adds the offer and the purchase, and lets a spin through only while a
 * bought one is stored. Nothing is kept between calls, so two calls in a row may see different
 * data.
 */
#include "wheels/managers.h"

#include <stdexcept>

#include "platform/async/when_all.h"

namespace wheels {

Task<WheelOfFortuneViewEntity> BaseWheelOfFortuneManager::GetWheelOfFortuneViewEntity() {
  // A failed config request arrives as a record without wedges, so the check below catches it too.
  const auto [balances, config] = co_await WhenAll(service->GetUserBalance(), service->GetWheelOfFortuneConfigDto());
  if (config.wedges.empty()) throw std::runtime_error("The wheel has no sectors");

  WheelOfFortuneViewEntity wheel{.balanceData = WheelOfFortuneBalanceData::From(balances),
                                 .maxAmountText = config.maxAmountText};
  for (const auto& wedge : config.wedges) {
    // This check has to come before `front()`, which is undefined on an empty vector.
    if (wedge.reward.empty()) throw std::runtime_error("A sector of the wheel has no prize");
    const auto& prize = wedge.reward.front();
    wheel.sectors.push_back({.text = prize.type == kRespinType ? "RESPIN" : numberFormatter->Format(prize.amount),
                             .colorName = wedge.sectorType,
                             .isMaxPrize = prize.isMaxAmount});
  }
  co_return wheel;
}

Task<WheelOFFortuneCollectEntity> BaseWheelOfFortuneManager::TryToCollect() {
  const WheelOFFortuneCollectActionDataDto spin = co_await service->TryToCollect();
  // The service hands on either a non-empty list of errors, or an empty one with both balances.
  // The three `value()` calls in this method rely on that.
  if (!spin.errors.value().empty()) co_return {.isInvalidBalance = spin.invalidBalance};

  const auto reward = Make<CoinsReward>(spin.sectorAmount);
  reward->SetFormat(numberFormatter);
  co_return {.isInvalidBalance = spin.invalidBalance,
             .isSuccess = true,
             .sectorOffset = spin.sectorOffset,
             .isRespin = spin.sectorType == kRespinType,
             .balancesBefore = spin.balancesBefore.value(),
             .balancesAfter = spin.balancesAfter.value(),
             .reward = reward,
             .isMaxBonus = spin.isMaxBonus};
}

Task<WheelOFFortuneCollectEntity> RoyalWheelOfFortuneManager::TryToCollect() {
  // The default entity has `isSuccess` and `isInvalidBalance` false, so the view just enables its
  // button again and leaves the wheel as it stands.
  if (!co_await IsFreeSpins()) co_return {};
  co_return co_await BaseWheelOfFortuneManager::TryToCollect();
}

Task<RoyalWheelOfFortuneInitializeEntity> RoyalWheelOfFortuneManager::GetInitializeEntity() {
  const RoyalWheelOfFortuneInitializeDto offer = co_await royalService->GetInitializeDto();
  // With 0 bought and 2 available the wheel opens and waits for a tap. With 1 bought and 0
  // available it opens and spins at once.
  co_return {.hasOpportunityToSpin = offer.availableSpins > 0 || offer.boughtSpins > 0,
             .instantSpin = offer.boughtSpins > 0,
             .price = offer.price};
}

Task<bool> RoyalWheelOfFortuneManager::Purchase(std::string place) {
  // The offer is read again here, because it may have changed since the popup opened. With none
  // left, no payment starts.
  if ((co_await royalService->GetInitializeDto()).availableSpins <= 0) co_return false;
  co_return co_await royalService->TryPurchaseSpin(std::move(place));
}

Task<bool> RoyalWheelOfFortuneManager::IsFreeSpins() {
  co_return (co_await royalService->GetInitializeDto()).boughtSpins > 0;
}

}  // namespace wheels
