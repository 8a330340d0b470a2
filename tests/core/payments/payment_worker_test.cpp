#include "core/payments/payment_worker.h"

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
  EXPECT_THROW(Await(payments->Initialize({{"small", "consumable"}})), std::invalid_argument);

  EXPECT_TRUE(Await(Initialize()));
  EXPECT_FALSE(Await(payments->Purchase("unknown", "shop")));
  store->FailNextPurchase("UserCancelled");
  EXPECT_FALSE(Await(payments->Purchase("small", "shop")));
  EXPECT_THAT(log, Contains("[IAP]: Purchase failed for small with reason UserCancelled"));
  EXPECT_TRUE(requests.empty());
}

TEST_F(Payments, ASecondPurchaseIsRefusedWhileTheFirstGoesOn) {
  settings->attributionRevenueEventToken = "abc123";
  Await(Initialize());
  Reply(R"({"success": true})");
  const auto first = payments->Purchase("small", "");
  EXPECT_FALSE(Await(payments->Purchase("large", "shop")));

  EXPECT_TRUE(Await(first));  // although fetching the user data failed
  EXPECT_EQ(*FindValue(*requests.at(0).form, "place"), "none");
  EXPECT_EQ(DeviceCalls("attribution.event").size(), 1u);
  EXPECT_EQ(DeviceCalls("social.event").size(), 1u);
}

TEST_F(Payments, AnOldPendingPurchaseNeverAnswersForAnotherProduct) {
  Await(Initialize());
  EXPECT_FALSE(Await(payments->Purchase("small", "shop")));
  ASSERT_EQ(store->PendingPurchases().size(), 1u);

  Reply(R"({"success": true})");
  Reply(R"({"success": false})");
  const auto large = payments->Purchase("large", "sale");
  dynamic_cast<IStoreListener&>(*payments).ProcessPurchase(store->PendingPurchases().front());

  EXPECT_FALSE(Await(large));
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(*FindValue(*requests[1].form, "place"), "none");
  EXPECT_EQ(*FindValue(*requests[2].form, "place"), "sale");
  EXPECT_EQ(store->PendingPurchases().at(0).definition.id, "large");
}

TEST_F(Payments, AnUnreadableReceiptIsNeitherSentNorQuoted) {
  const auto validator = root->Create<AndroidPaymentReceiptBackendValidator>();
  for (const char* receipt : {"s3cret", R"({"Payload": "{\"token\": \"s3cret\"}"})"}) {
    EXPECT_FALSE(Await(validator->ValidateReceipt({.receipt = receipt}, "shop")));
  }
  EXPECT_TRUE(requests.empty());
  EXPECT_THAT(log, Contains(HasSubstr("add-googleplay-subscription with error")).Times(2));
  EXPECT_THAT(log, testing::Not(Contains(HasSubstr("s3cret"))));
}

}  // namespace
}  // namespace core
