/*
 * Runs the game's start against a scripted backend and a simulated device, and checks which
 * requests go out, which triggers fire and which coins end up stored. A start is split in two so
 * that a test can act in the middle of it: Launch notes how many lobby-loaded requests there have
 * been and subscribes to the triggers, then Finish waits for one more such request and for the
 * loading view to go. Faults meant for the first run are therefore set before Launch. The purchase
 * tests begin from a finished start and go on to a second one, in which a purchase left pending is
 * settled.
 */
#include "core/backend/actions.h"
#include "core/payments/payment_worker.h"
#include "core/records/external_content.h"
#include "core/records/user_data.h"
#include "core/startup/loading_view.h"
#include "core/storage/file_storage.h"
#include "core/storage/session_storage.h"
#include "core/triggers/triggers.h"
#include "framework/loading/loading_view_config.h"
#include "tests/journeys/journey.h"

namespace journeys {
namespace {

using namespace core;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kToken[] = "user-v1/user/get-token";
constexpr char kAppInfo[] = "games-slots/slot/get-app-info";
constexpr char kExternalContent[] = "games-slots/slot/get-app-ui-config";
constexpr char kPushData[] = "/games-slots/user/store-user-push-data";
constexpr char kUserData[] = "games-slots/user/get-user-data";
constexpr char kLobbyLoaded[] = "games-slots/bi/lobby-loaded";
constexpr char kReceipt[] = "subscription-v1/subscription/add-googleplay-subscription";

class StartUp : public Journey {
 protected:
  // Sent from the constructor, so that it also precedes the SetUp of a derived fixture, which in
  // Purchases already runs a whole start.
  StartUp() { Backend(R"({"quiet": true})"); }

  void Launch() {
    // The request log outlives a restart, so the count is taken anew at each launch. With 1
    // lobby-loaded request from an earlier start, Finish waits for the 2nd instead of being
    // content with the old one.
    lobbyLoads = Requests(kLobbyLoaded).size();
    Resolve<SignalBus>()->Subscribe(Handler<OnTriggerFiredSignal>([this](const OnTriggerFiredSignal& signal) {
      // Closed popups are left out because the tests compare the whole list, and a popup that
      // happens to close would break the match.
      if (!signal.Is(TriggerType::OnPopupClosed)) triggers.push_back(signal.Model->GetTriggerType());
    }));
  }

  void Finish() {
    WaitForRequest(kLobbyLoaded, lobbyLoads + 1);
    WaitGone("@LoadingView");
  }

  void Start() {
    Launch();
    Finish();
  }

  // Gives no "times", so a single request fails and the next try gets a real reply. The status
  // makes it an HTTP error; a fault without one, as in the dropped connection test, brings up the
  // connection view instead.
  void FailOnce(const char* path) {
    Control(Json::Object({{"fail", Json::Object({{"path", path}, {"status", 500}})}}));
  }

  uint64_t StoredCoins() { return Resolve<ISessionStorage<UserDataDto>>()->DataOrEmpty()->balances.coin.value; }

  // In the order fired. Nothing empties it, so after a second Start it would hold the triggers of
  // both runs.
  std::vector<TriggerType> triggers;

 private:
  size_t lobbyLoads = 0;
};

TEST_F(StartUp, AsksInOrderWithTheRightHeadersAndBodies) {
  Start();

  // The features add requests of their own in between.
  const std::vector<std::string> own{kToken, kAppInfo, kExternalContent, kUserData, kLobbyLoaded};
  std::vector<std::string> paths = RequestPaths();
  // Dropping the foreign paths keeps order and repeats, so one of these five sent twice or too
  // early still fails the comparison.
  std::erase_if(paths, [&](const std::string& path) { return std::ranges::count(own, path) == 0; });
  EXPECT_EQ(paths, own);

  const SentRequest token = Requests(kToken).at(0);
  TextPairs headers{{"APP-BUILD", "1.2.7"}, {"APP-VERSION", "1.0.3"}};
  EXPECT_EQ(token.headers, headers);
  EXPECT_EQ(token.body.Dump(),
            Json::Object({{"appPublicId", settings->appId}, {"androidDID", device->info->uniqueId}}).Dump());

  // The token request has to go out without these two. The bearer can only come from its reply, so
  // the list is extended here for the four requests that follow.
  headers.emplace_back("APP-TOKEN", settings->appToken);
  headers.emplace_back("Authorization", "Bearer " + token.Reply()["data"]["apiToken"].AsString());
  for (const char* path : {kAppInfo, kExternalContent, kUserData, kLobbyLoaded}) {
    const SentRequest request = Requests(path).at(0);
    EXPECT_EQ(request.headers, headers) << path;
    EXPECT_EQ(request.body, Json::Object({{"appPublicId", settings->appId}})) << path;
  }

  const SentRequest push = Requests(kPushData).at(0);
  // Requests also finds a path by a part of it, as the wheels tests do with "spin-free-wheel".
  // This comparison is what holds the leading slash, which the other paths lack.
  EXPECT_EQ(push.path, kPushData);
  EXPECT_EQ(push.status, 200);
  EXPECT_EQ(push.body.Dump(), Json::Object({{"appPublicId", settings->appId},
                                            {"appToken", device->push->token},
                                            {"gaid", settings->advertisingId},
                                            {"locale", "en-US"}})
                                  .Dump());

  const std::vector<std::string> services{"screen.frameRate",  "analytics.collect", "push.clear",
                                          "attribution.start", "social.activate",   "store.initialize"};
  std::vector<std::string> started;
  // Other device actions may lie between these six, but one that is missing, repeated or out of
  // order makes the lists differ.
  for (const DeviceRecord& record : device->journal->records) {
    if (std::ranges::count(services, record.action) > 0) started.push_back(record.action);
  }
  EXPECT_EQ(started, services);
  EXPECT_EQ(StoredCoins(), BackendCoins());
  EXPECT_THAT(triggers, ElementsAre(TriggerType::OnLogin));
}

// OnFirstLogin comes before OnLogin, not in its place, so what listens for a login also runs on
// the first one.
TEST_F(StartUp, AWaitingWelcomeBonusMakesItAFirstLogin) {
  Backend(R"({"rewrite": {"path": "get-user-data", "set": {"data.userData.welcomeBonus.isAvailable": true}}})");
  Start();
  EXPECT_THAT(triggers, ElementsAre(TriggerType::OnFirstLogin, TriggerType::OnLogin));
}

TEST_F(StartUp, ADroppedConnectionWaitsForThePlayerAndRepeatsTheRequest) {
  Backend(R"({"fail": {"path": "get-app-info", "times": 2}})");
  Launch();
  // The fault covers two requests, so try 1 and try 2 each end at the connection view, and the tap
  // after the second brings the third, which succeeds.
  for (const size_t attempts : {1, 2}) {
    WaitForRequest(kAppInfo, attempts);
    // Five seconds without a tap show that nothing is repeated on a timer: the count must still be
    // the same afterwards.
    Step(5s);
    EXPECT_TRUE(IsVisible("@LoadingView"));
    EXPECT_EQ(Requests(kAppInfo).size(), attempts);
    Tap("@ConnectionLostView/Frame/Ok");
  }
  Finish();

  const auto attempts = Requests(kAppInfo);
  ASSERT_EQ(attempts.size(), 3u);
  EXPECT_EQ(attempts[2].headers, attempts[0].headers);
  EXPECT_EQ(attempts[2].body, attempts[0].body);
  // Only the lost request is repeated. Had the whole start run again, there would be a second
  // token request.
  EXPECT_EQ(Requests(kToken).size(), 1u);
}

class StartUpWithout : public StartUp, public testing::WithParamInterface<const char*> {};

TEST_P(StartUpWithout, AnEssentialReplyOffersAnotherTry) {
  ExpectError(std::string("Exception on request ") + GetParam() + " with error HTTP 500");
  // This compares addresses, not text. It works because the suite is instantiated with these very
  // constants; a literal of the same text might not match.
  if (GetParam() == kToken) ExpectError("HTTP 401");
  if (GetParam() != kAppInfo) ExpectError("No slot is available");  // to download in the background
  ExpectError("Command failed!");
  FailOnce(GetParam());
  Launch();
  WaitTappable("@SomethingWentWrongView/Frame/Ok");
  // Leaves time for a start that wrongly went on behind the error view; it would show up as a
  // trigger or a lobby-loaded request.
  Step(2s);
  EXPECT_THAT(triggers, IsEmpty());
  EXPECT_THAT(Requests(kLobbyLoaded), IsEmpty());

  Tap("@SomethingWentWrongView/Frame/Ok");
  // The count from Launch still holds here, since the failed run sent no lobby-loaded request.
  Finish();
  EXPECT_THAT(triggers, ElementsAre(TriggerType::OnLogin));
  EXPECT_EQ(Requests(kPushData).size(), 2u) << "one for each run";
  // The start has now run twice in one session, and the payment worker must still be able to
  // complete a purchase.
  EXPECT_TRUE(Await(Resolve<IPaymentWorker>()->Purchase("piggy_bank", "lobby")));
}

// These are the replies the start cannot do without. External content, push data and lobby-loaded
// may fail without stopping it, which GoesOnWithoutWhatIsNotEssential covers.
INSTANTIATE_TEST_SUITE_P(Http500, StartUpWithout, testing::Values(kToken, kAppInfo, kUserData));

// Missing slots are tolerated where missing coins are not: the lobby opens with a single tile and
// its shop still works.
TEST_F(StartUp, UserDataWithoutSlotsOpensALobbyOfTheComingSoonTileAlone) {
  ExpectError("No slot is available");  // to fetch in the background
  Backend(R"({"rewrite": {"path": "get-user-data", "remove": ["data.userData.games"]}})");
  Start();
  EXPECT_FALSE(IsVisible("@SomethingWentWrongView"));
  EXPECT_EQ(FindAll("@LobbyMachineButtonView").size(), 1u);
  WaitTappable("MachineButton/Tile");
  Tap("Bar/Shop");
  Wait("@ShopPopupView");
}

TEST_F(StartUp, UserDataWithoutCoinsOffersAnotherTry) {
  for (const char* error : {"the reply has no user data", "Invalid user data",
                            "There is no lobby without the user data", "No slot is available"}) {
    ExpectError(error);
  }
  // Only one reply is spoiled, so the run after the tap receives the balances and the panel can
  // agree with the backend.
  Backend(R"({"rewrite": {"path": "get-user-data", "remove": ["data.userData.balances"]}})");
  Launch();
  Tap("@SomethingWentWrongView/Frame/Ok");
  Finish();
  EXPECT_EQ(StoredCoins(), BackendCoins());
  EXPECT_EQ(ShownCoins(), BackendCoins());
}

TEST_F(StartUp, LaterUserDataWithoutCoinsOrSlotsReplacesNothing) {
  Launch();
  Finish();
  const auto storage = Resolve<ISessionStorage<UserDataDto>>();
  // Kept for comparison: after each incomplete reply the storage must still give this record,
  // neither emptied nor partly overwritten.
  const auto complete = storage->Data();
  for (const char* place : {"data.userData.balances", "data.userData.games"}) {
    Control(Json::Object({{"rewrite", Json::Object({{"path", kUserData}, {"remove", Json::Array({place})}})}}));
    Await(Resolve<BackendActions>()->Post(kUserData));
    EXPECT_EQ(storage->Data(), complete) << place;
  }
}

TEST_F(StartUp, ABalanceOfNothingNeedsNoTextToBeTaken) {
  // Replaces the whole coin object by one that has a value and nothing else. A stated 0 must be
  // told apart from a missing balance, which stops the start in
  // UserDataWithoutCoinsOffersAnotherTry.
  constexpr char kNothingButZero[] = R"({"rewrite": {"path": "get-user-data",
    "set": {"data.userData.balances.coin": {"value": 0}}}})";
  Backend(R"({"player": {"coins": 0}})");
  Backend(kNothingButZero);
  Start();
  EXPECT_FALSE(IsVisible("@SomethingWentWrongView"));
  EXPECT_EQ(ShownCoins(), 0u);

  Backend(R"({"player": {"coins": 5}})");
  // Posting the request is enough to update the storage. The 5 has to arrive first, or the 0
  // checked at the end could simply be left over from the start.
  Await(Resolve<BackendActions>()->Post(kUserData));
  ASSERT_EQ(StoredCoins(), 5u);
  Backend(kNothingButZero);
  Await(Resolve<BackendActions>()->Post(kUserData));
  EXPECT_EQ(StoredCoins(), 0u) << "a later reply that states 0 is stored too";
}

TEST_F(StartUp, ATokenThatTheBackendRefusesIsNotKeptForTheNextTry) {
  ExpectError("HTTP 401");
  ExpectError("No slot is available");
  ExpectError("Command failed!");
  // The garbled token is handed out once. The second run can only succeed if it asks for a new
  // one, as keeping the old would end in the same 401.
  Backend(R"({"rewrite": {"path": "get-token", "set": {"data.apiToken": "garbled"}}})");
  Launch();
  Tap("@SomethingWentWrongView/Frame/Ok");
  Finish();
  EXPECT_EQ(StoredCoins(), BackendCoins());
}

TEST_F(StartUp, GoesOnWithoutWhatIsNotEssential) {
  ExpectError("HTTP 500");
  ExpectError("[IAP]: Initialization failed Offline");
  ExpectError("Could not resolve all analytics dependencies: 3");
  ExpectError("Command failed! InitSocial");
  for (const char* path : {kExternalContent, kPushData, kLobbyLoaded}) FailOnce(path);
  Backend(R"({"failStore": "Offline"})");
  // This is the 3 in the analytics error expected above. Both device settings have to be made
  // before Start, which is when the services are set up.
  device->analytics->dependencyStatus = 3;
  device->social->canInitialize = false;
  Start();

  EXPECT_THAT(triggers, ElementsAre(TriggerType::OnLogin));
  // Although its request failed, the storage has to hold a record, so that code reading the
  // external content finds one.
  EXPECT_TRUE(Resolve<ISessionStorage<ExternalContentDto>>()->Data());
  EXPECT_FALSE(IsVisible("@SomethingWentWrongView"));
}

TEST_F(StartUp, TheFirstOfTwoOffersWithOneIdCounts) {
  Backend(R"({"rewrite": {"path": "get-app-info", "set": {"data.actionData.offers.availableOffers":
    [{"offerId": "a", "offerType": "Consumable"}, {"offerId": "a", "offerType": "Nonsense"}]}}})");
  Start();
  // The id is listed once, although the reply names it twice.
  EXPECT_EQ(DeviceRecords("store.initialize").at(0), (TextPairs{{"product", "a"}}));
}

TEST_F(StartUp, SurvivesDamageToEveryStoredRecord) {
  for (const char* key : {"sound-prefs", "vibration-prefs", "LoginTriggerState"}) device->prefs->SetString(key, "{\"a");
  // The length is given because the content begins with a null character; without it the string
  // would end there and be empty.
  files->Write("ExternalAssetsUserState.db", std::string("\0\1\xff", 3));
  Start();
  EXPECT_THAT(Resolve<LoginTriggerStorage>()->Data()->entities, IsEmpty());
  // Resolved for its effect alone, so that the file is read in this run and its damage is logged.
  Resolve<IFileStorage<ExternalAssetsUserState>>();
  Quit();

  for (const char* name : {"sound-prefs", "vibration-prefs", "LoginTriggerState", "ExternalAssetsUserState.db"}) {
    EXPECT_TRUE(HasLogged(std::string(name) + " is damaged")) << name;
  }
  for (const char* key : {"sound-prefs", "vibration-prefs", "LoginTriggerState"}) {
    EXPECT_NO_THROW(Json::Parse(device->prefs->GetString(key).value())) << key;
  }
}

TEST_F(StartUp, TheLoadingViewNeverRoundsUpAndKeepsItsBackdropWithoutAnother) {
  // The late token keeps the loading view up for the whole test, which steps only one second.
  Backend(R"({"delay": {"path": "get-token", "ms": 5000}})");
  const auto view = View<LoadingView>();
  EXPECT_EQ(Text("@LoadingView/Progress/Label"), "0%");
  // 0.999 is 99.9 percent and must read 99%. Rounding would show 100% while the start is still at
  // work.
  view->SetViewEntity({.CurrentProgress = 0.999f});
  view->SetConfig(*Make<LoadingViewConfig>());
  Step(1s);
  EXPECT_EQ(Text("@LoadingView/Progress/Label"), "99%");
  EXPECT_TRUE(IsVisible("@LoadingView/Environment"));
}

TEST_F(StartUp, TheSocialNetworksWindowStopsGameTime) {
  Start();
  // The argument tells whether the game is in view, so false stands for the network's window
  // covering it.
  device->social->OnGameShown(false);
  EXPECT_EQ(Game().loop.GetTimeScale(), 0);
  device->social->OnGameShown(true);
  EXPECT_EQ(Game().loop.GetTimeScale(), 1);
}

class Purchases : public StartUp {
 protected:
  // Each test body begins with one user data request already made, which is why the tests count 2
  // after one more.
  void SetUp() override {
    Start();
    coinsBefore = BackendCoins();
  }

  Task<bool> Buy() { return Resolve<IPaymentWorker>()->Purchase("piggy_bank", "lobby"); }

  uint64_t coinsBefore = 0;
};

TEST_F(Purchases, AnAcceptedOneIsConfirmedAndItsCoinsFetched) {
  EXPECT_TRUE(Await(Buy()));

  const Json receipt = Requests(kReceipt).at(0).body;
  EXPECT_EQ(receipt["place"], "lobby");
  EXPECT_EQ(receipt["product_id"], "piggy_bank");
  // The purchase token may go to the backend but must not appear in the log.
  EXPECT_FALSE(HasLogged(receipt["token"].AsString()));
  EXPECT_THAT(device->store->PendingPurchases(), IsEmpty());
  EXPECT_EQ(Requests(kUserData).size(), 2u);
  EXPECT_GT(BackendCoins(), coinsBefore);
  EXPECT_EQ(StoredCoins(), BackendCoins());
}

TEST_F(Purchases, ARejectedOneStaysPendingAndIsCreditedAtTheNextStart) {
  // The backend never sees this receipt and so pays nothing, while the game gets a well-formed
  // refusal with status 200. That differs from a lost connection, which would offer a retry.
  network->faults.push_back({.path = kReceipt, .reachesBackend = false, .rewrite = [](HttpResponse& reply) {
                               reply = {200, R"({"success": false})"};
                             }});
  EXPECT_FALSE(Await(Buy()));
  EXPECT_EQ(device->store->PendingPurchases().size(), 1u);
  EXPECT_EQ(BackendCoins(), coinsBefore);

  Quit();
  Start();
  // The purchase left pending is sent again by the start itself, with no screen behind it, hence
  // the place "none".
  EXPECT_EQ(WaitForRequest(kReceipt, 2).body["place"], "none");
  EXPECT_THAT(device->store->PendingPurchases(), IsEmpty());
  EXPECT_GT(BackendCoins(), coinsBefore);
  EXPECT_EQ(Requests(kUserData).size(), 2u) << "one for each start";
}

TEST_F(Purchases, OneCutShortAfterTheBackendPaidIsNotPaidAgain) {
  Backend(R"({"fail": {"path": "add-googleplay-subscription", "afterBackend": true}})");
  // Detached, not awaited: the purchase is held up at the connection view, which nobody taps, so
  // waiting for it here would not end.
  Buy().Detach();
  Wait("@ConnectionLostView");
  const uint64_t paid = BackendCoins();
  EXPECT_GT(paid, coinsBefore);

  Kill();
  Start();
  // The same token must go out both times, since it is what ties the second receipt to a purchase
  // already paid. The coins then stay at the paid amount.
  EXPECT_EQ(WaitForRequest(kReceipt, 2).body["token"], Requests(kReceipt).at(0).body["token"]);
  EXPECT_THAT(device->store->PendingPurchases(), IsEmpty());
  EXPECT_EQ(BackendCoins(), paid);
  EXPECT_EQ(StoredCoins(), paid);
}

}  // namespace
}  // namespace journeys
