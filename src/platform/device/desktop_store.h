#pragma once

#include "platform/async/task.h"
#include "platform/device/device_journal.h"
#include "platform/device/file_system.h"
#include "platform/device/random.h"
#include "platform/device/store.h"

namespace platform {

/// A store that takes no money. It issues receipts, and keeps unconfirmed purchases over a restart.
class DesktopStore : public IStore {
 public:
  DesktopStore(Ref<DeviceJournal> journal, Ref<IFileSystem> files, Ref<IRandom> random);

  void Initialize(std::weak_ptr<IStoreListener> newListener, std::vector<ProductDefinition> definitions) override;
  std::optional<StoreProduct> FindProduct(std::string_view id) const override;
  void InitiatePurchase(std::string_view id) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;

  /// Each holds for the next such call alone. The reason is what the listener hears, such as "UserCancelled".
  void FailNextInitialization(std::string reason) { initializationFailure = std::move(reason); }
  void FailNextPurchase(std::string reason) { purchaseFailure = std::move(reason); }

  /// Oldest first.
  std::vector<StoreProduct> PendingPurchases() const;

 private:
  Task<> RunInitialization();
  Task<> RunPurchase(std::string id);
  StoreProduct Sell(const std::string& id);
  StoreProduct PurchaseOf(const std::string& id, std::string transactionId, const std::string& token) const;

  Ref<DeviceJournal> journal;
  Ref<IFileSystem> files;
  Ref<IRandom> random;
  std::weak_ptr<IStoreListener> listener;
  std::vector<ProductDefinition> products;
  std::optional<std::string> initializationFailure;
  std::optional<std::string> purchaseFailure;
};

}  // namespace platform
