/*
 * Runs backend actions, the token manager and the two refresh managers against scripted replies,
 * checking both what is sent and what ends up stored. A test queues replies, starts a task, and
 * Await runs frames until the answer has come back. Replies are used up in the order the requests
 * arrive, so the queue has to match that order. The stored user data is the state most checks
 * compare before and after a call.
 */
#include "core/backend/services.h"
#include "tests/core/core_fixture.h"

namespace core {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

struct Prize {
  uint64_t coins = 0;

  void Fields(auto& field) { field("coins", coins); }
};

class Backend : public CoreFixture {
 protected:
  void ReplyWithPrize() {
    // The flag is false, yet these actions are expected to succeed: they are judged by whether the
    // data can be read. The token manager, in contrast, refuses a reply with this flag false.
    Reply(R"({"success": false, "data": {"actionData": {"coins": 5},
              "userData": {"balances": {"coin": {"value": 7, "text": "7"}}, "level": {"level": 2}}}})");
  }
  // Reads 0 as long as no user data has been stored, so 2 proves that the reply's record arrived.
  int StoredLevel() const { return root->Resolve<ISessionStorage<UserDataDto>>()->DataOrEmpty()->level.level; }

  Ref<BackendActions> actions = root->Resolve<BackendActions>();
};

TEST_F(Backend, AnActionSendsTheDefaultsAndStoresTheUserData) {
  settings->buildType = BuildType::Debug;
  root->Resolve<ISessionStorage<TokenDto>>()->UpdateStorage(Make<TokenDto>(TokenDto{"api"}));
  ReplyWithPrize();
  EXPECT_EQ(Await(actions->Fetch<Prize>("look")).value().coins, 5u);
  // Fetch returns the prize but leaves the userData of the same reply unstored; the Post below
  // does store it.
  EXPECT_EQ(StoredLevel(), 0);

  ReplyWithPrize();
  EXPECT_EQ(Await(actions->Post<Prize>("collect", {{"z", "1"}, {"a", "2"}})).value().coins, 5u);
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(requests.back().url, "https://backend.example/collect");
  // The pairs are compared in order: the default comes first, then the caller's pairs as given,
  // with z still ahead of a.
  EXPECT_EQ(requests.back().form, (TextPairs{{"appPublicId", "app-id"}, {"z", "1"}, {"a", "2"}}));
  EXPECT_EQ(requests.back().headers, (TextPairs{{"APP-BUILD", "1.2.7"},
                                                {"APP-VERSION", "1.0.3"},
                                                {"APP-DEV", "true"},
                                                {"APP-TOKEN", "app-secret"},
                                                {"Authorization", "Bearer api"}}));

  ReplyWithPrize();
  EXPECT_TRUE(Await(actions->PostJson<Prize>("spin", Prize{7})));
  EXPECT_EQ(requests.back().body, R"({"coins":7})");
  EXPECT_THAT(requests.back().headers, Contains(testing::Pair("Content-Type", "application/json")));
}

TEST_F(Backend, AFailedActionIsLoggedAndLeavesTheStoredRecord) {
  ReplyWithPrize();
  Await(actions->Post<Prize>("collect"));
  // One failure for each stage: the status, the JSON syntax, a missing data, a missing actionData,
  // a negative number for an unsigned field, and user data of the wrong shape. In the last one the
  // prize itself is readable, but the action still fails as a whole.
  const HttpResponse failures[] = {
      {500, "{}"},
      {200, "<html>"},
      {200, R"({"success": true})"},
      {200, R"({"data": {}})"},
      {200, R"({"data": {"actionData": {"coins": -1}, "userData": {}}})"},
      {200, R"({"data": {"actionData": {"coins": 1}, "userData": {"games": []}}})"},
  };
  for (const HttpResponse& failure : failures) {
    // Replacing the queue and clearing the log ties the message and the result to this failure
    // alone.
    replies = {failure};
    log.clear();
    const auto result = Await(actions->Post<Prize>("collect"));
    EXPECT_FALSE(result) << failure.body;
    EXPECT_THAT(log, Contains("Exception on request collect with error " + result.error));
    EXPECT_EQ(StoredLevel(), 2) << failure.body;
  }
  // An answer that arrives, however bad, does not open the connection-lost popup; status 0 does.
  EXPECT_TRUE(gate->showings.empty());
}

TEST_F(Backend, APrizeCountsWithoutUserDataAndDespiteAFailingSubscriber) {
  root->Resolve<SignalBus>()->Subscribe(Handler<OnSessionStorageChangedSignal>([] { throw std::runtime_error("x"); }));
  ReplyWithPrize();
  EXPECT_TRUE(Await(actions->Post<Prize>("collect")));

  Reply(R"({"data": {"actionData": {"coins": 9}}})");
  EXPECT_EQ(Await(actions->Post<Prize>("collect")).value().coins, 9u);
  EXPECT_EQ(StoredLevel(), 2);
}

TEST_F(Backend, OnlyTheRequestThatLostItsConnectionIsSentAgain) {
  Reply("", 0);
  ReplyWithPrize();
  const auto lost = actions->Post<Prize>("first", {{"a", "1"}});
  EXPECT_TRUE(Await(actions->Post<Prize>("second")));
  EXPECT_EQ(requests.size(), 2u);

  // The first retry loses its connection too and the second succeeds, so the popup must be shown
  // twice.
  Reply("", 0);
  ReplyWithPrize();
  // The task waits for the popup to close before it sends again. If a showing were missing, at()
  // would throw.
  for (size_t showing : {0, 1}) {
    EXPECT_FALSE(lost.IsDone());
    gate->showings.at(showing).TryComplete();
    RunFrames();
  }
  EXPECT_TRUE(Await(lost));
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[3].url, requests[0].url);
  EXPECT_EQ(requests[3].form, requests[0].form);
}

TEST_F(Backend, TheTokenIsAskedForUntilThereIsOneAndIsNeverLogged) {
  const auto tokens = root->Resolve<IBackendAppTokenManager>();
  // A false flag, an empty token and data that is not an object are each refused, and nothing is
  // kept, so the next call asks again.
  for (const char* refusal : {R"({"success": false, "data": {"apiToken": "s3cret"}})",
                              R"({"success": true, "data": {"apiToken": ""}})", R"({"data": "s3cret"})"}) {
    Reply(refusal);
    EXPECT_FALSE(Await(tokens->GetToken())) << refusal;
  }
  Reply(R"({"success": true, "data": {"apiToken": "s3cret\r\nX-Injected: 1"}})");
  EXPECT_TRUE(Await(tokens->GetToken()));
  // Answered from the stored token, without another request.
  EXPECT_TRUE(Await(tokens->GetToken()));

  EXPECT_FALSE(Await(actions->Post("collect")));
  // Three refusals and one success make four. The token holds a line break, which cannot go into a
  // header, so the action fails before the request reaches the backend.
  EXPECT_EQ(requests.size(), 4u);
  EXPECT_THAT(log, testing::Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(Backend, AFailedRefreshKeepsTheStoredRecords) {
  const auto appInfo = root->Resolve<IBackendAppInfoManager>();
  const auto userData = root->Resolve<IBackendUserDataManager>();
  Reply(R"({"data": {"actionData": {"rateUsDto": {"isAvailable": true}}}})");
  Await(appInfo->RefreshAppInfo());
  ReplyWithPrize();
  Await(userData->GetUserData());

  // Nothing is queued at this point, so the refresh is answered with HTTP 500.
  Await(appInfo->RefreshAppInfo());
  Reply(R"({"data": {}})");
  EXPECT_FALSE(Await(userData->GetUserData()));

  // Two successful refreshes made two changes; the failed ones add none.
  EXPECT_EQ(storageChanges, 2);
  EXPECT_THAT(log, Contains(StartsWith("Exception on request games-slots/slot/get-app-info with error HTTP 500")));
}

}  // namespace
}  // namespace core
