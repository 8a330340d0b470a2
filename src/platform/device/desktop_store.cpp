/*
 * Plays the part of an app store whose purchases wait on disk until they are confirmed. A purchase
 * runs from InitiatePurchase through RunPurchase to Sell, which writes a pending file before the
 * listener hears of it; ConfirmPendingPurchase removes that file. What is left over is offered
 * again by the next Initialize that succeeds. Initialize has to come first, since it sets the
 * listener and the products that a purchase needs.
 */
#include "platform/device/desktop_store.h"

#include <charconv>

#include "platform/async/waits.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/text/format.h"

namespace platform {
namespace {

// About as long as a payment sheet takes to come and go.
constexpr Seconds kPurchaseDuration = 400ms;

constexpr char kOrderCountFile[] = "store/orders.txt";
constexpr char kPendingFolder[] = "store/pending";

std::string PendingFile(std::string_view transactionId) {
  return Format("{0}/{1}", kPendingFolder, transactionId);
}

}  // namespace

DesktopStore::DesktopStore(Ref<DeviceJournal> journal, Ref<IFileSystem> files, Ref<IRandom> random)
    : journal(std::move(journal)), files(std::move(files)), random(std::move(random)) {}

void DesktopStore::Initialize(std::weak_ptr<IStoreListener> newListener, std::vector<ProductDefinition> definitions) {
  listener = std::move(newListener);
  products = std::move(definitions);
  TextPairs details;
  for (const ProductDefinition& product : products) details.emplace_back("product", product.id);
  journal->Add("store.initialize", std::move(details));
  RunInitialization().Detach();
}

std::optional<StoreProduct> DesktopStore::FindProduct(std::string_view id) const {
  for (const ProductDefinition& product : products) {
    if (product.id == id) return StoreProduct{.definition = product, .isoCurrencyCode = "USD"};
  }
  return std::nullopt;
}

void DesktopStore::InitiatePurchase(std::string_view id) {
  journal->Add("store.purchase", {{"product", std::string(id)}});
  RunPurchase(std::string(id)).Detach();
}

void DesktopStore::ConfirmPendingPurchase(const StoreProduct& product) {
  journal->Add("store.confirm", {{"product", product.definition.id}, {"transactionId", product.transactionId}});
  try {
    files->Remove(PendingFile(product.transactionId));
  } catch (const FileError& error) {
    LogWarning(error.what());  // The purchase is offered again, and the backend credits a receipt once.
  }
}

std::vector<StoreProduct> DesktopStore::PendingPurchases() const {
  std::vector<StoreProduct> purchases;
  for (const std::string& transactionId : files->List(kPendingFolder)) {
    // The try is inside the loop, so one unreadable order is skipped and the others are still
    // offered.
    try {
      const Json order = Json::Parse(files->Read(PendingFile(transactionId)).value_or(""));
      purchases.push_back(PurchaseOf(order["productId"].AsString(), transactionId, order["purchaseToken"].AsString()));
    } catch (const std::runtime_error&) {
      LogWarning("The pending purchase " + transactionId + " cannot be read");
    }
  }
  return purchases;
}

Task<> DesktopStore::RunInitialization() {
  co_await NextFrame();
  const Ref<IStoreListener> receiver = listener.lock();
  if (!receiver) co_return;
  // Taking the reason out makes the failure happen once: a later Initialize goes through.
  if (const auto reason = std::exchange(initializationFailure, std::nullopt))
    co_return receiver->OnInitializeFailed(*reason);
  // The list is complete before the listener is told anything, so confirming a purchase, which
  // removes its file, does not disturb the loop.
  const std::vector<StoreProduct> pending = PendingPurchases();
  receiver->OnInitialized();
  for (const StoreProduct& purchase : pending) receiver->ProcessPurchase(purchase);
}

Task<> DesktopStore::RunPurchase(std::string id) {
  co_await Delay(kPurchaseDuration);
  // The listener may have gone during the wait. Nothing has been sold yet, so no order is left
  // behind.
  const Ref<IStoreListener> receiver = listener.lock();
  if (!receiver) co_return;
  std::optional<StoreProduct> product = FindProduct(id);
  if (!product) co_return receiver->OnPurchaseFailed({.definition = {id}}, "ProductUnavailable");
  if (const auto reason = std::exchange(purchaseFailure, std::nullopt))
    co_return receiver->OnPurchaseFailed(*product, *reason);
  try {
    product = Sell(id);
  } catch (const FileError& error) {
    co_return receiver->OnPurchaseFailed(*product, error.what());
  }
  receiver->ProcessPurchase(*product);
}

// The order's number makes its token unique even when a run repeats its seed.
StoreProduct DesktopStore::Sell(const std::string& id) {
  const std::string count = files->Read(kOrderCountFile).value_or("");
  uint64_t number = 0;
  // Text that is no number leaves the count at 0, so numbering starts again from order-000001.
  std::from_chars(count.data(), count.data() + count.size(), number);
  // If the count was damaged, its next number may be that of a purchase that still waits.
  std::string transactionId;
  // With a count of 7 the first try is order-000008; if that one is still pending, the order
  // becomes order-000009 and 9 is stored.
  do {
    transactionId = Format("order-{0:D6}", ++number);
  } while (files->Size(PendingFile(transactionId)));
  // Stored before the pending file, so that a failed write below skips a number and does not reuse
  // it.
  files->Write(kOrderCountFile, std::to_string(number));

  const std::string token = Format("{0}-{1}", random->NextUuid(), number);
  files->Write(PendingFile(transactionId), Json::Object({{"productId", id}, {"purchaseToken", token}}).Dump());
  return PurchaseOf(id, transactionId, token);
}

StoreProduct DesktopStore::PurchaseOf(const std::string& id, std::string transactionId,
                                      const std::string& token) const {
  // A pending order may name a product that is no longer defined; it still gives a purchase, with
  // just its id.
  StoreProduct purchase = FindProduct(id).value_or(StoreProduct{.definition = {id}, .isoCurrencyCode = "USD"});
  const Json order = Json::Object({{"orderId", transactionId}, {"productId", id}, {"purchaseToken", token}});
  // The receipt nests JSON as text: Payload is a string holding an object whose json is again a
  // string, so a reader parses three times to reach the token.
  const Json payload = Json::Object({{"json", order.Dump()}});
  purchase.receipt = Json::Object({{"TransactionID", transactionId}, {"Payload", payload.Dump()}}).Dump();
  purchase.transactionId = std::move(transactionId);
  return purchase;
}

}  // namespace platform
