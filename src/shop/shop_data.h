#pragma once

// What the shop sells: the offers of the stored user data, joined with what other modules add to them.

#include "core/payments/payment_worker.h"
#include "core/records/user_data.h"
#include "core/rewards/rewards.h"
#include "core/storage/session_storage.h"
#include "framework/bus/event_bus.h"
#include "shop/prelude.h"

namespace shop {

/// An item's badge.
enum class PaymentType : int32_t { Default, MostPopular, BestValue };

struct PaymentDto {
  std::string Sku;
  double Price = 0;
  std::string Name;
  core::Rewards Rewards;  // coins only
  uint64_t OldPrize = 0;  // 0 means none
  PaymentType CurrentType = PaymentType::Default;
};

struct ShopDailyRewardDto {
  Ref<IReward> Prize;
  bool IsAvailable = false;
};

struct ShopDto {
  shop::ShopDailyRewardDto ShopDailyRewardDto;
  std::vector<shop::PaymentDto> PaymentDto;     // in the backend's order
  std::map<std::string, Rewards> ExtraRewards;  // by product id
};

struct PaymentViewData {
  std::string Sku;
  double Price = 0;
  core::Rewards Rewards;
  core::Rewards ExtraRewards;
  uint64_t OldPrize = 0;
  std::string IconId;
  PaymentType CurrentType = PaymentType::Default;
};

using ShopDailyRewardViewData = ShopDailyRewardDto;

struct ShopViewData {
  ShopDailyRewardViewData DailyRewardViewData;
  std::vector<shop::PaymentViewData> PaymentViewData;  // the dearest first
};

class IPaymentService : public virtual Object {
 public:
  /// True once the backend has credited the purchase.
  virtual Task<bool> TryPurchaseItem(std::string sku, std::string place) = 0;
  virtual Task<ShopDto> GetShopDto() = 0;
};

class IPaymentManager : public virtual Object {
 public:
  virtual Task<bool> TryPurchaseItem(std::string sku, std::string place) = 0;
  virtual Task<ShopViewData> GetShopViewData() = 0;
};

/// Gathers the shop's records, and calls the store.
class PaymentService final : public IPaymentService {
 public:
  PaymentService(Ref<IEventBus> eventBus, Ref<IAppDebugProvider> appDebugProvider,
                 Ref<ISessionStorage<UserDataDto>> userDataStorage, Ref<IPaymentWorker> paymentWorker);

  Task<bool> TryPurchaseItem(std::string sku, std::string place) override;
  Task<ShopDto> GetShopDto() override;

 private:
  Task<ShopDailyRewardDto> GetDailyCoinsViewEntity();
  Task<std::map<std::string, Rewards>> GetExternalRewards(std::vector<std::string> skus, CancellationToken token);
  PaymentDto ToPayment(const OfferDto& offer) const;

  Ref<IEventBus> eventBus;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
  Ref<IPaymentWorker> paymentWorker;
};

/// Shapes the service's records for the screen.
class PaymentManager final : public IPaymentManager {
 public:
  explicit PaymentManager(Ref<IPaymentService> paymentService) : paymentService(std::move(paymentService)) {}

  Task<bool> TryPurchaseItem(std::string sku, std::string place) override;
  Task<ShopViewData> GetShopViewData() override;

 private:
  Ref<IPaymentService> paymentService;
};

}  // namespace shop
