/*
 * Plays the free and the royal wheel of fortune as a player would and checks that each prize is
 * paid exactly once, however the spin is disturbed. The backend is told which sector comes next,
 * so a test knows the prize beforehand and can compare the wheel, the collect popup and the
 * balance with it. A free spin runs through request, turn, pause and then a respin or the collect
 * popup, and tests close the wheel or change the scene at each of these stages. The royal wheel
 * comes after the free one and needs a purchase first.
 */
#include "core/backend/services.h"
#include "platform/audio/audio_source.h"
#include "tests/journeys/damaged_assets.h"
#include "tests/journeys/slot_journey.h"
#include "wheels/views/sector_views.h"

namespace journeys {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr uint64_t kStartingCoins = 500'000;
constexpr char kFreeWheel[] = "@FreeWheelOfFortunePopupView";
constexpr char kRoyalWheel[] = "@RoyalWheelOfFortunePopupView";
constexpr char kFreePrize[] = "@FreeWheelOfFortuneCollectPopupView";
constexpr char kRoyalPrize[] = "@RoyalWheelOfFortuneCollectPopupView";
constexpr char kError[] = "@SomethingWentWrongView";
constexpr char kSpinButton[] = "Side/Spin";
constexpr char kResult[] = "Result/Fade";
constexpr char kFreeSpinPath[] = "spin-free-wheel";
constexpr char kRoyalSpinPath[] = "spin-premium-wheel";
constexpr char kReceiptPath[] = "add-googleplay-subscription";

class Wheels : public SlotJourney {
 protected:
  void WaitUntilOpen(std::string_view popup) {
    // Being visible is not enough to go on; the extra 600 ms let the popup finish opening.
    Wait(popup);
    Step(600ms);
  }

  /// `sectors` is the JSON of what the next spins land on. Sector 3 is a respin, and sector 5 pays 80,000.
  void StartAtFreeWheel(const std::string& sectors) {
    Backend(R"({"player": {"wheels": 1}, "force": {"wheelSector": )" + sectors + "}}");
    StartInLobby();
    WaitUntilOpen(kFreeWheel);
  }

  /// The royal wheel is offered when the free one closes. Its sector 7 pays 2,000,000.
  void StartAtRoyalWheel() {
    Backend(R"({"loud": ["wheelsOfFortune"]})");
    StartAtFreeWheel("7");
    // The free spin has to be gone before the wheel closes, so that the royal wheel is the one
    // offered next. The forced sector 7 stays in place for its spin.
    Backend(R"({"player": {"wheels": 0}})");
    Close(kFreeWheel);
    WaitUntilOpen(kRoyalWheel);
  }

  void Close(const std::string& popup) {
    Tap(popup + "/Close");
    WaitGone(popup);
  }

  void Collect(const std::string& popup, std::string_view amount) {
    WaitUntilOpen(popup);
    EXPECT_EQ(Text("Frame/Amount"), amount);
    Tap("Frame/Ok");
    WaitGone(popup);
  }

  void DismissError() {
    WaitUntilOpen(kError);
    Close(std::string(kError) + "#1/Frame");
  }

  // Reads the result off the screen instead of asking the wheel: of all prize labels, it takes the
  // one nearest to the pointer. The wheel must be built, since the minimum of an empty range is
  // undefined.
  std::string PrizeAtPointer() {
    const Vec2 pointer = Find("Wheel/Pointer")->GetWorldPosition();
    const auto distance = [&](const Handle<Node>& label) {
      const Vec2 way = label->GetWorldPosition() - pointer;
      return std::hypot(way.x, way.y);
    };
    return std::ranges::min(FindAll("Sectors#1/Prize"), {}, distance)->GetComponent<ui::Text>()->GetText();
  }

  bool IsMusicPlaying() {
    const auto sources = Game().tree->GetPersistentRoot().GetComponentsInChildren<AudioSource>();
    return std::ranges::any_of(sources, [](const Handle<AudioSource>& source) {
      return source->GetNode().GetName().starts_with("MusicAudioSource") && source->IsPlaying();
    });
  }

  // Keep the result for as long as the asset should be damaged; the damage is undone when it goes
  // out of scope.
  ScopeExit Without(std::string keyEnding) {
    ExpectError(DamagedAssets::kError);
    return DamagedAssets::In(Resolve<Container>("WheelOfFortuneModule"), std::move(keyEnding));
  }

  /// Any change of the user data brings it.
  void BringFreeWheel() {
    Backend(R"({"player": {"wheels": 1}, "force": {"wheelSector": 5}})");
    Await(Resolve<IBackendUserDataManager>()->GetUserData());
  }

  void ExpectCoins(uint64_t won) {
    WaitForBalance();
    EXPECT_EQ(ShownCoins(), kStartingCoins + won);
  }
};

TEST_F(Wheels, ARespinSpinsAgainAndThePrizeCountsWhenItsPopupCloses) {
  StartAtFreeWheel("[3, 5]");
  EXPECT_EQ(Text("Side/Balance/Label"), "500,000");
  Tap(kSpinButton);
  WaitForRequest(kFreeSpinPath);
  // All times below count from the first reply: the turn ends at 3 s, the respin is requested
  // after a pause of 2 s, at 5 s, and the popup comes at 10 s.
  const double turning = Time();
  Wait(kResult);
  EXPECT_NEAR(Time() - turning, 3, 0.1);
  EXPECT_EQ(PrizeAtPointer(), "RESPIN");
  EXPECT_FALSE(IsTappable(kSpinButton));

  WaitForRequest(kFreeSpinPath, 2);
  EXPECT_NEAR(Time() - turning, 5, 0.15);
  Step(4900ms);
  EXPECT_EQ(PrizeAtPointer(), "80,000");
  // Caught in the middle of the count from 500,000 to 580,000. The three values are 5, 6 and 7
  // tenths of the prize, which gives the timing some leeway.
  EXPECT_THAT(Text("Side/Balance/Label"), testing::AnyOf("540,000", "548,000", "556,000"));

  Wait(kFreePrize);
  EXPECT_NEAR(Time() - turning, 10, 0.3);
  WaitGone(kFreeWheel);
  Step(1s);
  // The backend has paid by now, but the lobby's panel may not show the prize before its popup is
  // closed.
  EXPECT_EQ(ShownCoins(), kStartingCoins);
  Collect(kFreePrize, "80,000");
  ExpectCoins(80'000);
  EXPECT_THAT(Requests("get-free-wheel-config"), SizeIs(1));
  EXPECT_THAT(Requests("get-premium-wheel-config"), IsEmpty()) << "no royal spin is on offer";
  EXPECT_THAT(SoundsPlayed(), Contains(testing::HasSubstr("WheelTurn")).Times(2));
}

TEST_F(Wheels, AFailedSpinCanBeTriedAgain) {
  StartAtFreeWheel("[3, 3, 5]");
  ExpectError("Exception on request games-slots/wheel/spin-free-wheel with error ");
  size_t spins = 0;
  // An HTTP error, two replies that lack a needed part and a spin the player no longer has must
  // all end alike, with the button usable again within 500 ms.
  for (const char* fault : {R"({"fail": {"path": "spin-free-wheel", "status": 500}})",
                            R"({"rewrite": {"path": "spin-free-wheel", "remove": ["data.actionData.errors"]}})",
                            R"({"rewrite": {"path": "spin-free-wheel", "remove": ["data.actionData.balancesAfter"]}})",
                            R"({"player": {"wheels": 0}})"}) {
    SCOPED_TRACE(fault);
    Backend(fault);
    Tap(kSpinButton);
    WaitForRequest(kFreeSpinPath, ++spins);
    WaitTappable(kSpinButton, 500ms);
  }

  // A sector that is not on the wheel cannot be shown, but its prize can.
  Backend(R"({"player": {"wheels": 1},
              "rewrite": {"path": "spin-free-wheel", "set": {"data.actionData.sectorOffset": 12}}})");
  ExpectError("The wheel has no sector 12");
  Tap(kSpinButton);
  Collect(kFreePrize, "80,000");
  ExpectCoins(80'000);
  EXPECT_FALSE(IsVisible(kFreeWheel));
}

TEST_F(Wheels, TheRoyalWheelFollowsAFreeOneThatCannotBeBuilt) {
  Backend(R"({"loud": ["wheelsOfFortune"], "player": {"wheels": 1},
              "fail": {"path": "get-free-wheel-config", "status": 500}})");
  ExpectError("Exception on request games-slots/wheel/get-free-wheel-config with error ");
  ExpectError("[WheelOfFortuneModuleSignalInstaller]: ");
  WaitUntilOpen(kRoyalWheel);
  Close(kRoyalWheel);
  // The config request failed only once and the free spin is still unused, so the user data that
  // comes with the hourly coins brings the free wheel after all.
  Tap("HourlyButton");
  Wait(kFreeWheel);
}

TEST_F(Wheels, TheMusicRestsWhileAWheelIsOpen) {
  StartAtFreeWheel("5");
  EXPECT_FALSE(IsMusicPlaying());
  Close(kFreeWheel);
  EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(Wheels, AWheelThatFailsToLoadLeavesNothingBehindAndAPrizeNeedsNoPopup) {
  StartInLobby();
  {
    const ScopeExit restore = Without("FreeWheelPopup");
    BringFreeWheel();
    WaitUntil([&] { return HasLogged(DamagedAssets::kError); });
    Step(500ms);
    // Sector views still in the tree would mean that a half-built wheel was left behind.
    EXPECT_FALSE(Game().tree->FindComponent<wheels::BaseSectorItemView>());
    EXPECT_TRUE(IsMusicPlaying());
  }
  const ScopeExit restore = Without("FreeCollectPopup");
  Tap("HourlyButton");
  WaitUntilOpen(kFreeWheel);
  Tap(kSpinButton);
  WaitGone(kFreeWheel);
  // 10,000 are the hourly coins that brought the wheel, and 80,000 the prize, paid although its
  // popup could not load.
  ExpectCoins(10'000 + 80'000);
  EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(Wheels, ARespinThatPaysAfterASceneChangeReachesTheNextPanel) {
  StartAtFreeWheel("[3, 5]");
  Tap(kSpinButton);
  WaitForRequest(kFreeSpinPath);
  // Set only after the first spin was answered, so that it is the respin that comes late.
  Backend(R"({"delay": {"path": "spin-free-wheel", "ms": 5000}})");
  // The respin has to be sent but still unanswered when the wheel closes, so this looks at the
  // count alone. Its reply is awaited only after the slot has opened.
  WaitUntil([&] { return Requests(kFreeSpinPath).size() == 2; });
  Close(kFreeWheel);
  OpenSlot("Denkaro");
  WaitForRequest(kFreeSpinPath, 2);
  ExpectCoins(80'000);
}

class WheelLeftEarly : public Wheels, public testing::WithParamInterface<int> {};

TEST_P(WheelLeftEarly, PaysThePrizeWithoutAPopup) {
  StartAtFreeWheel("5");
  Backend(R"({"delay": {"path": "spin-free-wheel", "ms": 500}})");
  Tap(kSpinButton);
  // The reply takes 500 ms and the turn 3 s. So 100 ms falls within the request, 1,000 within the
  // turn, and 4,000 into the pause that begins at about 3,500.
  Step(std::chrono::milliseconds(GetParam()));
  Close(kFreeWheel);
  WaitForRequest(kFreeSpinPath);
  ExpectCoins(80'000);
  EXPECT_FALSE(IsVisible(kFreePrize));
}

// During the request, the turn, and the pause after it.
INSTANTIATE_TEST_SUITE_P(After, WheelLeftEarly, testing::Values(100, 1000, 4000));

TEST_F(Wheels, AClosedWheelStartsNoRespin) {
  StartAtFreeWheel("3");
  Tap(kSpinButton);
  Wait(kResult);
  Close(kFreeWheel);
  // Outlasts the 2 s pause after which an open wheel would have sent the respin.
  Step(2500ms);
  EXPECT_THAT(Requests(kFreeSpinPath), SizeIs(1));
}

TEST_F(Wheels, ASceneChangeInMidSpinPaysOnceAndLeavesTheWheelsWorking) {
  StartAtFreeWheel("[5, 1]");
  // With two free spins, one is left after the scene change. The free wheel therefore opens again
  // in the slot, and the royal one has to wait until that spin is used.
  Backend(R"({"loud": ["wheelsOfFortune"], "player": {"wheels": 2}})");
  Tap(kSpinButton);
  Step(1s);
  OpenSlot("Denkaro");
  WaitUntilOpen(kFreeWheel);
  EXPECT_THAT(Requests("get-premium-wheel-config"), IsEmpty());
  EXPECT_EQ(ShownCoins(), kStartingCoins + 80'000);

  Tap(kSpinButton);
  Collect(kFreePrize, "20,000");
  WaitUntilOpen(kRoyalWheel);
  Close(kRoyalWheel);
  // 80,000 from the spin cut short by the scene change and 20,000 from sector 1, each counted
  // once.
  ExpectCoins(100'000);
  EXPECT_FALSE(Game().tree->FindComponent<wheels::BaseSectorItemView>());
}

TEST_F(Wheels, ARoyalSpinIsBoughtOnceAndSpun) {
  StartAtRoyalWheel();
  EXPECT_EQ(Text("Spin/Price"), "$1.99");
  EXPECT_EQ(Text("MaxPrize/Amount"), "5,000,000");
  EXPECT_THAT(FindAll("@RoyalWheelSectorItemView/Super"), SizeIs(1));

  Backend(R"({"failPurchase": "UserCancelled"})");
  ExpectError("Purchase failed for royal_wheel_spin");
  Tap(kSpinButton);
  DismissError();
  // A cancelled purchase must not send a receipt.
  EXPECT_THAT(Requests(kReceiptPath), IsEmpty());

  Backend(R"({"fail": {"path": "spin-premium-wheel", "status": 500}})");
  ExpectError("Exception on request games-slots/wheel/spin-premium-wheel with error ");
  Tap(kSpinButton);
  WaitForRequest(kRoyalSpinPath);
  // The spin was bought with the first tap and only its request failed, so this tap spins without
  // buying again. The single receipt checked at the end proves it.
  Tap(kSpinButton);
  Wait(kResult);
  EXPECT_EQ(PrizeAtPointer(), "2M");
  Wait(kRoyalPrize);
  EXPECT_FALSE(IsVisible("MaxPrize/Frame"));
  Collect(kRoyalPrize, "2,000,000");
  ExpectCoins(2'000'000);
  ASSERT_THAT(Requests(kReceiptPath), SizeIs(1));
  EXPECT_EQ(WaitForRequest(kReceiptPath).body["product_id"], "royal_wheel_spin");
}

TEST_F(Wheels, ABoughtSpinThatTheGameMissedClosesTheWheelAndSpinsAtTheNextChance) {
  StartAtRoyalWheel();
  // Fails the fetch that follows the purchase, so the spin is paid for but the game does not learn
  // of it.
  Backend(R"({"fail": {"path": "get-user-data", "status": 500}})");
  Backend(R"({"force": {"wheelSector": null}})");
  Backend(R"({"force": {"wheelSector": 0}})");
  ExpectError("get-user-data");
  ExpectError("[RoyalWheelOfFortuneViewManager]: The bought spin has not reached");
  Tap(kSpinButton);
  DismissError();
  EXPECT_FALSE(IsVisible(kRoyalWheel));
  EXPECT_THAT(Requests(kRoyalSpinPath), IsEmpty());

  Backend(R"({"quiet": true})");
  // The hourly coins bring fresh user data, and with it the bought spin. The wheel then spins
  // without another purchase, as the single receipt shows.
  Tap("HourlyButton");
  Wait("MaxPrize/Frame");
  Collect(kRoyalPrize, "5,000,000");
  // 5,000,000 from the wheel and 10,000 from the hourly coins.
  ExpectCoins(5'010'000);
  EXPECT_THAT(Requests(kReceiptPath), SizeIs(1));
}

}  // namespace
}  // namespace journeys
