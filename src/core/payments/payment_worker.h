#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analytics.h"
#include "core/providers/debug_provider.h"
#include "platform/async/event.h"
#include "platform/device/store.h"
#include "platform/di/container.h"

namespace core {

class IBackendUserDataManager;
class IPaymentReceiptBackendValidator;

class IPaymentWorker : public virtual Object {
 public:
  /// Takes product ids with the names of their types. True when the store came up; fails for an unknown type.
  virtual Task<bool> Initialize(TextPairs products) = 0;

  /// True once the store has sold the product, the backend has credited it and the user data has been asked for
  /// again. While one purchase runs, another gives false.
  virtual Task<bool> Purchase(std::string productId, std::string place) = 0;

  virtual bool IsInitialized() const = 0;

  /// The backend has accepted the receipt of the purchase that `Purchase` waits for, and has credited it. The user data
  /// is fetched only after this, so what was stored until now is what the backend held when it paid.
  Event<> OnPurchaseValidated;
};

/// Confirms a purchase to the store only after the backend has accepted its receipt; until then the store keeps it
/// pending, and hands it back at the next start.
class PaymentWorker : public IPaymentWorker, public IStoreListener {
 public:
  PaymentWorker(Ref<IStore> store, Ref<IAppDebugProvider> appDebugProvider,
                Ref<IPaymentReceiptBackendValidator> validator, Ref<IBackendUserDataManager> backendUserDataManager,
                WithId<IAnalyticsManager, AnalyticsTarget::attribution> attribution,
                WithId<IAnalyticsManager, AnalyticsTarget::social> social);

  Task<bool> Initialize(TextPairs products) override;
  Task<bool> Purchase(std::string productId, std::string place) override;
  bool IsInitialized() const override { return initialized; }

 private:
  /// What a caller of `Purchase` waits for. Only news of the same product concerns it.
  struct RunningPurchase {
    std::string productId;
    std::string cachedPlace;
    CompletionSource<bool> completion;
  };

  void OnInitialized() override;
  void OnInitializeFailed(std::string reason) override;
  void ProcessPurchase(StoreProduct product) override;
  void OnPurchaseFailed(StoreProduct product, std::string reason) override;

  bool CanPurchase(const std::string& productId) const;
  bool IsWaitingFor(const StoreProduct& product) const;
  Task<> Validate(StoreProduct product, std::string place);
  void ReportRevenue(const StoreProduct& product);
  void CompletePurchase(const StoreProduct& product, bool bought);

  Ref<IStore> store;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<IPaymentReceiptBackendValidator> validator;
  Ref<IBackendUserDataManager> backendUserDataManager;
  std::vector<Ref<IAnalyticsManager>> analyticsManagers;
  bool initialized = false;
  CompletionSource<bool> initialization;
  std::optional<RunningPurchase> running;
};

}  // namespace core
