#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/object.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// From the exact name of the type. Throws std::invalid_argument for any other text.
ProductType ParseProductType(std::string_view name);

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// A product on sale or, with a receipt and a transaction id, one purchase of it.
struct StoreProduct {
  ProductDefinition definition;
  bool availableToPurchase = true;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionId;
  std::string receipt;  // JSON whose text "Payload" is JSON whose text "json" is JSON with "purchaseToken".
};

/// Hears from the store, on a later frame than the call that caused it.
class IStoreListener : public virtual Object {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(std::string reason) = 0;

  /// A purchase just made, or one left unconfirmed. It stays pending until ConfirmPendingPurchase.
  virtual void ProcessPurchase(StoreProduct product) = 0;
  virtual void OnPurchaseFailed(StoreProduct product, std::string reason) = 0;
};

/// In-app purchases.
class IStore : public virtual Object {
 public:
  /// Reports to the listener, then hands it every purchase that is still pending.
  virtual void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;
  virtual std::optional<StoreProduct> FindProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(std::string_view id) = 0;
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

}  // namespace platform
