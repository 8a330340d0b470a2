/*
 * Plays the rate-us run from its start popup through four star steps to the finish popup, then
 * checks which address the device opened, what was paid and whether the offer is still there. A
 * run begins at the lobby button or at a level-up in a slot, and Rate presses one star on each
 * step. Several tests change the backend only after the last star, so that the change meets the
 * collect request or the app info fetched after it. Payment is judged by comparing the coins on
 * the panel with those the backend holds.
 */
#include "contracts/rateus/messages.h"
#include "core/backend/services.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kButton[] = "RateUsButton";
constexpr char kCollectPath[] = "collect-rate-us-bonus";
constexpr char kStorePage[] = "https://store.example.com/casino";
constexpr char kFinish[] = "FinishRateUsPopup";
constexpr const char* kSteps[] = {"DesignStepRateUsPopup", "MusicStepRateUsPopup", "GameplayStepRateUsPopup",
                                  "LuckinessStepRateUsPopup"};

/// The backend sends sixteen stars and more to the store.
class RateUs : public SlotJourney {
 protected:
  void StartFromButton() {
    Backend(R"({"player": {"rateUs": {"asked": true}}})");
    StartInLobby();
    Tap(kButton);
  }

  void Press(const std::string& popup, const std::string& control) {
    Wait(popup);
    Step(400ms);  // it springs in
    Tap(popup + "/Frame/" + control);
  }

  void Rate(const std::vector<int>& stars) {
    Press("StartRateUsPopup", "Rate");
    // Takes at most four values, one for each entry of kSteps. Fewer leave the run open: {5, 5, 3}
    // stops with a star pressed on the third step.
    for (size_t i = 0; i < stars.size(); ++i) Press(kSteps[i], "Star" + std::to_string(stars[i]));
  }

  std::vector<std::string> OpenedUrls() const {
    std::vector<std::string> urls;
    for (const TextPairs& record : DeviceRecords("url.open")) urls.push_back(record.begin()->second);
    return urls;
  }

  Task<core::DummyResponse> Ask() { return Resolve<core::IEventBus>()->FireAsync(contracts::ShowRateUsPopupRequest{}); }
};

TEST_F(RateUs, ALevelUpAsksAndJustEnoughStarsOpenTheStoreWhileTheSlotWaits) {
  Backend(R"({"loud": ["rateUs"], "player": {"level": 4}})");
  OpenSlot("Denkaro");
  Spin("levelUp");
  PlayUntil([&] { return IsVisible("StartRateUsPopup"); });
  EXPECT_FALSE(IsVisible(kButton));
  // 5 + 3 + 4 + 4 = 16, the smallest sum that opens the store.
  Rate({5, 3, 4, 4});

  Wait(kFinish);
  EXPECT_THAT(OpenedUrls(), ElementsAre(kStorePage));
  EXPECT_EQ(Text("FinishRateUsPopup/Frame/Amount"), "140,000");
  // The backend has credited the bonus before Ok is pressed, while the panel still shows the
  // balance without it.
  EXPECT_EQ(ShownCoins(), BackendCoins() - 140'000);
  Press(kFinish, "Ok");
  WaitForIdle();
  WaitForBalance();
  LeaveSlot();
  EXPECT_FALSE(IsVisible(kButton));
}

TEST_F(RateUs, OneStarTooFewOpensTheFeedbackMailAndPaysAllTheSame) {
  StartFromButton();
  // 5 + 3 + 4 + 3 = 15, one below the limit, so a mail opens instead of the store page.
  Rate({5, 3, 4, 3});
  Press(kFinish, "Ok");
  EXPECT_THAT(OpenedUrls(), ElementsAre(AllOf(StartsWith("mailto:"), HasSubstr("subject=User%20Feedback"),
                                              HasSubstr("PASTE%20YOUR%20FEEDBACK%20HERE"))));
  WaitGone(kButton);
  WaitForBalance();
}

TEST_F(RateUs, ASecondStartIsTurnedAwayAndClosingAStepAfterItsStarEndsTheRun) {
  StartFromButton();
  Rate({5, 5, 3});
  EXPECT_EQ(FindAll("Lit").size(), 3u);
  EXPECT_FALSE(IsTappable("Frame/Star5"));
  // This must finish while the first run is still open; a request that queued behind that run
  // would hold the test here.
  Await(Ask());
  TapNow("Frame/Close");
  // Long enough for the fourth step to appear if closing the third had not ended the run.
  Step(1500ms);
  EXPECT_FALSE(IsVisible("@StepRateUsPopupView") || IsVisible("StartRateUsPopup"));
  EXPECT_THAT(OpenedUrls(), IsEmpty());
  EXPECT_THAT(Requests(kCollectPath), IsEmpty());

  // Once the run has ended a new request is accepted, and its answer comes when the start popup is
  // closed.
  const auto answer = Ask();
  Press("StartRateUsPopup", "Close");
  Await(answer);
  EXPECT_TRUE(IsTappable(kButton));
}

TEST_F(RateUs, ARefusalPaysNothingAndAFailedRefreshKeepsTheBonusAndTheSpinUrls) {
  StartFromButton();
  Rate({5, 5, 5, 5});
  // Sent after the last star, so the run could begin but its collect request is refused. The 777
  // coins in the reply would show on the panel if the refusal were paid out.
  Backend(R"({"player": {"rateUs": {"asked": false}},
              "rewrite": {"path": "collect-rate-us-bonus", "set": {"data.actionData.coins": 777}}})");
  WaitForRequest(kCollectPath);
  Backend(R"({"player": {"rateUs": {"asked": true}}})");
  WaitForBalance();
  EXPECT_FALSE(IsVisible(kFinish));

  Await(Resolve<core::IBackendAppInfoManager>()->RefreshAppInfo());
  OpenSlot("Denkaro");
  Tap(kButton);
  Rate({5, 5, 5, 5});
  // Fails the app info fetched after the collect; the spin at the end shows that the earlier
  // addresses are still in use.
  Backend(R"({"fail": {"path": "games-slots/slot/get-app-info", "status": 500}})");
  ExpectError("games-slots/slot/get-app-info");
  Press(kFinish, "Ok");
  WaitForBalance();
  EXPECT_FALSE(Spin("loss").IsNull());
}

TEST_F(RateUs, ACollectThatPaidEndsTheOfferAlsoWhenTheAppInfoCannotBeFetchedAfterIt) {
  StartFromButton();
  Rate({5, 5, 5, 5});
  Backend(R"({"fail": {"path": "games-slots/slot/get-app-info", "status": 500}})");
  ExpectError("games-slots/slot/get-app-info");
  Press(kFinish, "Ok");
  WaitGone(kButton);
  WaitForBalance();

  // The request is answered although the offer is over, and the single collect request at the end
  // proves that no second run took place.
  Await(Ask());
  OpenSlot("Denkaro");
  Step(1s);
  EXPECT_FALSE(IsVisible("StartRateUsPopup") || IsVisible(kButton));
  EXPECT_EQ(Requests(kCollectPath).size(), 1u);
}

TEST_F(RateUs, AFailedCollectPaysNothingAndCanBeTriedAgain) {
  Backend(R"({"fail": {"path": "collect-rate-us-bonus", "status": 500}})");
  ExpectError("Exception on request games-slots/user/collect-rate-us-bonus with error ");
  StartFromButton();
  const uint64_t before = ShownCoins();
  Rate({5, 5, 5, 5});
  WaitForRequest(kCollectPath);
  // Gives the finish popup time to appear, so that its absence means something.
  Step(2s);
  EXPECT_FALSE(IsVisible(kFinish));
  EXPECT_EQ(ShownCoins(), before);

  // The flow is the same object in every scene, and must pay this one's panel.
  OpenSlot("Denkaro");
  Tap(kButton);
  Rate({5, 5, 5, 5});
  Press(kFinish, "Ok");
  WaitForBalance();
  EXPECT_GT(ShownCoins(), before);
}

TEST_F(RateUs, AStoreLinkOfItsOwnSchemeOpensOnlyWhereThatSchemeIsConfigured) {
  constexpr char kStoreLink[] = "market://details?id=casino";
  // The loop starts the game twice, so the changed link has to last for more than one fetch.
  Backend(R"({"rewrite": {"path": "games-slots/slot/get-app-info", "times": -1,
                          "set": {"data.actionData.rateUsDto.storeUrl": "market://details?id=casino"}}})");
  ExpectError("The store page is not opened");
  for (const char* scheme : {"", "market"}) {
    SCOPED_TRACE(scheme);
    settings->storeUrlScheme = scheme;
    // The first pass collects the bonus; without this reset the second would find no offer.
    Backend(R"({"player": {"rateUs": {"collected": false}}})");
    StartFromButton();
    Rate({5, 5, 5, 5});
    Press(kFinish, "Ok");
    WaitForBalance();
    Quit();
  }
  // Both passes pay, but only the one with the scheme "market" opens the link, hence a single
  // record.
  EXPECT_THAT(OpenedUrls(), ElementsAre(kStoreLink));
}

TEST_F(RateUs, AStorePageThatIsNoWebPageStaysShutAndALaterPanelIsNotPaidTwice) {
  Backend(
      R"({"rewrite": {"path": "games-slots/slot/get-app-info", "set": {"data.actionData.rateUsDto.storeUrl": "mailto:a@example.com"}}})");
  ExpectError("The store page is not opened");
  StartFromButton();
  Rate({5, 5, 5, 5});
  Backend(R"({"delay": {"path": "games-slots/slot/get-app-info", "ms": 6000}})");
  WaitForRequest(kCollectPath);
  // The scene changes while the app info is still held back, so the run finishes beside a panel
  // that it did not start with.
  OpenSlot("Denkaro");
  Step(6s);
  EXPECT_FALSE(IsVisible(kFinish));
  EXPECT_THAT(OpenedUrls(), IsEmpty());
  WaitForBalance();
}

}  // namespace
}  // namespace journeys
