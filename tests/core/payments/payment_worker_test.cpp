/*
 * Follows a purchase from the simulated store through receipt validation to the answer its caller
 * gets. Initialize must succeed before a purchase can start. The store then hands over a product,
 * a validator sends its receipt to the backend, and a refused receipt leaves the purchase pending
 * in the store. The tests check the answers, the requests and what stays pending.
 */
#include "core/payments/payment_worker.h"

#include "core/backend/services.h"
#include "core/payments/receipt_validators.h"
#include "tests/core/core_fixture.h"

namespace core {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Payments : public CoreFixture {
 protected:
  Task<bool> Initialize() { return payments->Initialize({{"small", "Consumable"}, {"large", "Consumable"}}); }

  Ref<IPaymentWorker> payments = root->Resolve<IPaymentWorker>();
};

TEST_F(Payments, RefusesWhatTheStoreCannotSell) {
  store->FailNextInitialization("Offline");
  EXPECT_FALSE(Await(Initialize()));
  EXPECT_FALSE(Await(payments->Purchase("small", "shop")));
  EXPECT_THAT(log, Contains("[IAP]: Purchase failed because IAP not initialized"));
  // Product type names are matched with their case, so the lower-case spelling throws instead of
  // returning false.
  EXPECT_THROW(Await(payments->Initialize({{"small", "consumable"}})), std::invalid_argument);

  // Neither the failure nor the exception above prevents a later initialization.
  EXPECT_TRUE(Await(Initialize()));
  EXPECT_FALSE(Await(payments->Purchase("unknown", "shop")));
  store->FailNextPurchase("UserCancelled");
  EXPECT_FALSE(Await(payments->Purchase("small", "shop")));
  EXPECT_THAT(log, Contains("[IAP]: Purchase failed for small with reason UserCancelled"));
  // None of these attempts produced a receipt, so the backend was not asked.
  EXPECT_TRUE(requests.empty());
}

TEST_F(Payments, ASecondPurchaseIsRefusedWhileTheFirstGoesOn) {
  settings->attributionRevenueEventToken = "abc123";
  Await(Initialize());
  // This single reply is for the receipt; the request that follows it gets HTTP 500.
  Reply(R"({"success": true})");
  const auto first = payments->Purchase("small", "");
  // Called before a frame has run, so the first purchase is still under way.
  EXPECT_FALSE(Await(payments->Purchase("large", "shop")));

  EXPECT_TRUE(Await(first));  // although fetching the user data failed
  // An empty place is sent as "none".
  EXPECT_EQ(*FindValue(*requests.at(0).form, "place"), "none");
  EXPECT_EQ(DeviceCalls("attribution.event").size(), 1u);
  EXPECT_EQ(DeviceCalls("social.event").size(), 1u);
}

TEST_F(Payments, AnOldPendingPurchaseNeverAnswersForAnotherProduct) {
  Await(Initialize());
  // No reply is queued, so validation fails and the small product stays pending.
  EXPECT_FALSE(Await(payments->Purchase("small", "shop")));
  ASSERT_EQ(store->PendingPurchases().size(), 1u);

  Reply(R"({"success": true})");
  Reply(R"({"success": false})");
  const auto large = payments->Purchase("large", "sale");
  // Delivers the old purchase by hand while the caller is waiting for the large one. The cast
  // works because the worker is also the store's listener.
  dynamic_cast<IStoreListener&>(*payments).ProcessPurchase(store->PendingPurchases().front());

  // The accepted receipt belonged to the small product; the large one was refused, and that is the
  // answer its caller must get.
  EXPECT_FALSE(Await(large));
  ASSERT_EQ(requests.size(), 3u);
  // The old purchase does not borrow the place of the running one: requests 1 and 2 carry "none"
  // and "sale".
  EXPECT_EQ(*FindValue(*requests[1].form, "place"), "none");
  EXPECT_EQ(*FindValue(*requests[2].form, "place"), "sale");
  // The small product was accepted and is no longer pending, which leaves the large one in front.
  EXPECT_EQ(store->PendingPurchases().at(0).definition.id, "large");
}

TEST_F(Payments, AnUnreadableReceiptIsNeitherSentNorQuoted) {
  const auto validator = root->Create<AndroidPaymentReceiptBackendValidator>();
  // The first is not JSON at all; the second is, but its payload cannot be used. Both must fail
  // before a request is made.
  for (const char* receipt : {"s3cret", R"({"Payload": "{\"token\": \"s3cret\"}"})"}) {
    EXPECT_FALSE(Await(validator->ValidateReceipt({.receipt = receipt}, "shop")));
  }
  EXPECT_TRUE(requests.empty());
  EXPECT_THAT(log, Contains(HasSubstr("add-googleplay-subscription with error")).Times(2));
  EXPECT_THAT(log, testing::Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(Payments, TheIosValidatorSendsThePayloadWhole) {
  StoreProduct product;
  product.definition.id = "small";
  product.transactionId = "t-1";
  // The payload goes into the form exactly as it stands, without being parsed.
  product.receipt = R"({"Payload": "c2lnbmVk"})";
  Reply(R"({"success": true})");
  EXPECT_TRUE(Await(root->Create<IOSPaymentReceiptBackendValidator>()->ValidateReceipt(product, "shop")));

  EXPECT_EQ(requests.at(0).url, "https://backend.example/subscription-v1/subscription/add-itunes-subscription");
  const TextPairs form{{"appPublicId", "app-id"},
                       {"place", "shop"},
                       {"receipt", "c2lnbmVk"},
                       {"transactionID", "t-1"},
                       {"productID", "small"}};
  EXPECT_EQ(requests.at(0).form, form);
}

TEST_F(Payments, TheEditorValidatorAcceptsAfterASecondWithoutAsking) {
  const auto accepted = root->Create<EditorPaymentBackendValidator>()->ValidateReceipt({}, "shop");
  // Three frames make 0.75 seconds, just short of the delay.
  RunFrames(3);  // of a quarter second each
  EXPECT_FALSE(accepted.IsDone());
  EXPECT_TRUE(Await(accepted));
  EXPECT_TRUE(requests.empty());
}

TEST_F(Payments, AValidatorThatThrowsLeavesThePurchasePendingAndAnswersItsCaller) {
  // The child container overrides the validator alone; the worker's other dependencies still come
  // from the module.
  const auto wiring = root->Resolve<Container>("GameCoreModule")->CreateChild();
  wiring->Bind<IPaymentReceiptBackendValidator, DummyPaymentBackendValidator>();
  payments = wiring->Create<PaymentWorker>();
  Await(Initialize());
  // Await throws if a task is still waiting, so this also proves that the exception did not leave
  // the caller hanging.
  EXPECT_FALSE(Await(payments->Purchase("small", "shop")));
  EXPECT_EQ(store->PendingPurchases().size(), 1u);
  EXPECT_THAT(log, Contains(HasSubstr("not implemented")));
}

}  // namespace
}  // namespace core
