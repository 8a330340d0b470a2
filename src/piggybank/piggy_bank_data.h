#pragma once

#include "contracts/piggybank/messages.h"
#include "core/payments/payment_worker.h"
#include "core/rewards/rewards.h"
#include "framework/bus/event_bus.h"
#include "piggybank/prelude.h"

namespace piggybank {

/// The pot, as it is offered to the player.
struct PiggyBankPaymentItemViewEntity {
  std::string SkuId;
  std::string Price;
  std::string Prize;
  Ref<IReward> Reward;
  float ProgressBarFilling = 0;
};

class IPiggyBankService : public virtual Object {
 public:
  virtual Task<contracts::GetPiggyBankOfferResponse> GetPiggyBankOfferResponse() = 0;
  /// True once the backend has credited the pot.
  virtual Task<bool> TryPurchaseItem(std::string sku, std::string place) = 0;
};

class IPiggyBankManager : public virtual Object {
 public:
  virtual Task<PiggyBankPaymentItemViewEntity> GetPiggyBankPaymentItemViewEntity() = 0;
  virtual Task<bool> TryPurchaseItem(std::string skuId, std::string place) = 0;
};

/// Asks for the pot's figures, and calls the store.
class PiggyBankService final : public IPiggyBankService {
 public:
  PiggyBankService(Ref<IEventBus> eventBus, Ref<IPaymentWorker> paymentWorker, Ref<IAppDebugProvider> appDebugProvider);

  Task<contracts::GetPiggyBankOfferResponse> GetPiggyBankOfferResponse() override;
  Task<bool> TryPurchaseItem(std::string sku, std::string place) override;

 private:
  Ref<IEventBus> eventBus;
  Ref<IPaymentWorker> paymentWorker;
  Ref<IAppDebugProvider> appDebugProvider;
};

/// Turns the pot's figures into texts and a fill.
class PiggyBankManager final : public IPiggyBankManager {
 public:
  explicit PiggyBankManager(Ref<IPiggyBankService> service) : service(std::move(service)) {}

  Task<PiggyBankPaymentItemViewEntity> GetPiggyBankPaymentItemViewEntity() override;
  Task<bool> TryPurchaseItem(std::string skuId, std::string place) override;

 private:
  Ref<IPiggyBankService> service;
};

}  // namespace piggybank
