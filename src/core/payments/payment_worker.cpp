/*
 * Runs store purchases from the request to the confirmed receipt. Purchase starts the store and
 * waits on a completion, while the store's callbacks arrive separately: ProcessPurchase starts the
 * validation, and that or OnPurchaseFailed completes the wait. The two sides meet in running,
 * which is matched by product id, so purchases that nobody waits for are still validated and
 * confirmed. Initialize must have succeeded before a purchase can start.
 */
#include "core/payments/payment_worker.h"

#include "core/backend/services.h"
#include "core/payments/receipt_validators.h"
#include "platform/text/format.h"

namespace core {
namespace {

constexpr std::string_view kChannel = "IAP";

}  // namespace

PaymentWorker::PaymentWorker(Ref<IStore> store, Ref<IAppDebugProvider> appDebugProvider,
                             Ref<IPaymentReceiptBackendValidator> validator,
                             Ref<IBackendUserDataManager> backendUserDataManager,
                             WithId<IAnalyticsManager, AnalyticsTarget::attribution> attribution,
                             WithId<IAnalyticsManager, AnalyticsTarget::social> social)
    : store(std::move(store)),
      appDebugProvider(std::move(appDebugProvider)),
      validator(std::move(validator)),
      backendUserDataManager(std::move(backendUserDataManager)),
      analyticsManagers{attribution, social} {}

Task<bool> PaymentWorker::Initialize(TextPairs products) {
  std::vector<ProductDefinition> definitions;
  // An unknown type name fails here, before the store has been touched.
  for (const auto& [id, typeName] : products) definitions.push_back({id, ParseProductType(typeName)});
  if (definitions.empty()) appDebugProvider->LogWarning(kChannel, "No products found");

  // Renewed before the store is called, so that each call waits for its own answer, even one that
  // arrives during store->Initialize.
  initialization = {};
  store->Initialize(RefTo(this), std::move(definitions));
  co_return co_await initialization.GetTask();
}

void PaymentWorker::OnInitialized() {
  // Set before the completion, so that a caller resumed by it can purchase at once.
  initialized = true;
  appDebugProvider->Log(kChannel, "Initialization successful");
  initialization.TryComplete(true);
}

void PaymentWorker::OnInitializeFailed(std::string reason) {
  appDebugProvider->LogError(kChannel, Format("Initialization failed {0}", reason));
  initialization.TryComplete(false);
}

Task<bool> PaymentWorker::Purchase(std::string productId, std::string place) {
  if (!CanPurchase(productId)) co_return false;

  // Has to stand before InitiatePurchase, since a callback that finds nothing running would leave
  // the caller without an answer.
  running = RunningPurchase{productId, std::move(place)};
  ScopeExit finish([this] { running.reset(); });
  appDebugProvider->Log(kChannel, "Purchasing product " + productId);
  store->InitiatePurchase(productId);
  const bool bought = co_await running->completion.GetTask();
  // Frees the worker before the user data is fetched, so a slow fetch does not block the next
  // purchase. On an exception the scope exit does the same.
  finish.Run();

  if (bought) co_await backendUserDataManager->GetUserData();
  co_return bought;
}

bool PaymentWorker::CanPurchase(const std::string& productId) const {
  if (!initialized) {
    appDebugProvider->LogWarning(kChannel, "Purchase failed because IAP not initialized");
    return false;
  }
  if (running) {
    appDebugProvider->LogWarning(kChannel, "Purchase failed because another one is running. " + productId);
    return false;
  }
  const auto product = store->FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    appDebugProvider->LogError(kChannel, "Purchase failed because product not found for store. " + productId);
    return false;
  }
  return true;
}

void PaymentWorker::ProcessPurchase(StoreProduct product) {
  appDebugProvider->Log(kChannel, "Processing purchase " + product.definition.id);
  // The place is taken out on first use. A purchase that nobody waits for, such as one handed back
  // at the start, is reported with the place "none".
  const std::string place = IsWaitingFor(product) ? std::exchange(running->cachedPlace, {}) : "";
  Validate(std::move(product), place.empty() ? "none" : place).Detach();
}

void PaymentWorker::OnPurchaseFailed(StoreProduct product, std::string reason) {
  appDebugProvider->LogError(kChannel,
                             Format("Purchase failed for {0} with reason {1}", product.definition.id, reason));
  CompletePurchase(product, false);
}

Task<> PaymentWorker::Validate(StoreProduct product, std::string place) {
  bool accepted = false;
  // Answers on every way out, so Purchase does not wait forever if the validator throws; accepted
  // is still false then. Being last to run, it also lets OnPurchaseValidated go out before
  // Purchase resumes and fetches the user data.
  const ScopeExit answer([&] { CompletePurchase(product, accepted); });

  appDebugProvider->Log(kChannel, "Validating product " + product.definition.id + " in place " + place);
  accepted = co_await validator->ValidateReceipt(product, place);
  // Leaving here skips the confirmation, so a refused purchase stays pending in the store.
  if (!accepted) co_return;
  store->ConfirmPendingPurchase(product);
  ReportRevenue(product);
  if (IsWaitingFor(product)) OnPurchaseValidated();
}

void PaymentWorker::ReportRevenue(const StoreProduct& product) {
  const TextPairs parameters{{"transactionId", product.transactionId}, {"currency", product.isoCurrencyCode}};
  // An exception from the analytics must not leave Validate, where it would skip the event for a
  // purchase that is already confirmed.
  try {
    for (const auto& manager : analyticsManagers) manager->LogRevenue(product.localizedPrice, parameters).Detach();
  } catch (const std::exception& error) {
    appDebugProvider->LogError(std::string("Can't track revenue ") + error.what() + " id " + product.transactionId);
  }
}

bool PaymentWorker::IsWaitingFor(const StoreProduct& product) const {
  return running && running->productId == product.definition.id;
}

void PaymentWorker::CompletePurchase(const StoreProduct& product, bool bought) {
  // News of another product is ignored: while A is awaited, a failure of B leaves the caller
  // waiting.
  if (IsWaitingFor(product)) running->completion.TryComplete(bought);
}

}  // namespace core
