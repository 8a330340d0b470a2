/*
 * Checks the popup for a new level: when it opens and closes, what it shows, and that its bonus
 * reaches the top panel once. Most tests send the request over the event bus from the lobby and
 * compare the panel with `coinsBefore`, which `SetUp` reads before it holds the balance. The last
 * test gets there by a real spin and follows the popup into another slot.
 */
#include "bonuses/level_up/new_level_view_manager.h"
#include "contracts/lobby/messages.h"
#include "contracts/slot/messages.h"
#include "core/panels/top_panel.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using namespace bonuses;

constexpr char kPopup[] = "@NewLevelPopupView";
constexpr uint64_t kBonus = 123'456'789'012;

/// The popup as a slot asks for it, but without a spin. Such a spin would hold the panel, whose record has no bonus.
class LevelUpPopup : public Journey {
 protected:
  void SetUp() override {
    Backend(R"({"quiet": true, "player": {"level": 7}})");
    StartInLobby();
    coinsBefore = ShownCoins();
    spin = Resolve<core::ITopPanelViewManager>()->HoldBalance();
  }

  Task<DummyResponse> Ask(LevelUpData data = {.Bonus = kBonus, .NewMaxBet = 50'000}) {
    return Resolve<IEventBus>()->FireAsync(ShowLevelUpPopupRequest{{}, std::move(data)});
  }

  /// Once every count has ended.
  uint64_t CoinsAdded() {
    // The subtraction is unsigned: a panel that showed less than before would wrap to a huge
    // number, which fails the comparison as well.
    Step(1200ms);
    return ShownCoins() - coinsBefore;
  }

  uint64_t coinsBefore = 0;
  // A field rather than a local of `SetUp`, so that the hold lasts through the test body.
  ScopeExit spin;
};

TEST_F(LevelUpPopup, ClosesFiveSecondsAfterItOpenedAndPaysThen) {
  Tap("Bar/Settings");
  Wait("@LobbySettingsPopup");
  const auto answer = Ask();
  // Longer than the popup's five seconds. Were they counted from the request and not from the
  // opening, they would be over before the settings are closed.
  Step(5500ms);
  EXPECT_FALSE(IsVisible(kPopup));
  Tap("@LobbySettingsPopup/Frame/Close");

  Wait(kPopup);
  // At 4.8 seconds the popup is open and unpaid; the 300 ms further down bring it to 5.1 seconds,
  // just past its end.
  Step(4800ms);
  EXPECT_EQ(Text("Star/Level"), "7");
  EXPECT_EQ(Text("Reward/Amount"), "123,456,789,012");
  EXPECT_EQ(Text("MaxBet/Amount"), "50,000");
  EXPECT_FALSE(IsVisible("Gains/Bonuses") || IsVisible("NewSlot"));
  EXPECT_THAT(SoundsPlayed(), testing::Contains("LevelUp"));
  EXPECT_EQ(ShownCoins(), coinsBefore);
  EXPECT_FALSE(answer.IsDone());

  Step(300ms);
  EXPECT_TRUE(answer.IsDone());
  EXPECT_EQ(CoinsAdded(), kBonus);
}

TEST_F(LevelUpPopup, ClosedByHandItPaysOnce) {
  // The slot's name is unknown, so its part of the popup stays hidden while the part for increased
  // bonuses is shown.
  const auto answer = Ask({.Bonus = kBonus, .BonusesIncreased = true, .NewSlots = {"no-such-slot"}});
  WaitTappable("Summary/Ok");
  EXPECT_TRUE(IsVisible("Gains/Bonuses"));
  EXPECT_FALSE(IsVisible("NewSlot"));
  Tap("Summary/Ok");
  EXPECT_TRUE(answer.IsDone());
  // Outlasts the popup's own five seconds, so a timer that still ran after the tap would show up
  // as a second payment.
  Step(5s);
  EXPECT_EQ(CoinsAdded(), kBonus);
}

TEST_F(LevelUpPopup, GoneWithItsSceneItAddsNothingToTheNextPanel) {
  const auto answer = Ask();
  Wait(kPopup);
  // Loads the lobby again while the popup is open. The request must still be answered, or whoever
  // awaits it would hang.
  Await(Resolve<IEventBus>()->FireAsync(LoadLobbyModuleRequest{.LoadFromModuleName = "Denkaro"}));
  EXPECT_TRUE(answer.IsDone());
  Step(5s);
  EXPECT_EQ(CoinsAdded(), 0);
}

class BrokenLoader final : public INewLevelViewLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override { return LoadAsset<Template>("Lost", token); }
  Task<Ref<NewLevelPopupConfig>> LoadPopupConfig(CancellationToken) override { return {}; }
  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken) override { return {}; }
};

TEST_F(LevelUpPopup, ThatFailsToLoadIsAnsweredAndPaidAllTheSame) {
  // Has to precede the request, so that the popup is loaded through the broken loader.
  Resolve<Container>("NewLevelModule")->Rebind<INewLevelViewLoader, BrokenLoader>();
  ExpectError("Lost");
  Await(Ask());
  EXPECT_EQ(CoinsAdded(), kBonus);
}

TEST_F(SlotJourney, TryItLeadsFromSlotToSlotAndBackFindsTheNewTileOpen) {
  StartInLobby();
  Tap("DenkaroTile");
  WaitForScene("SlotScene");
  Spin("loss levelUp");
  WaitForText("NewSlot/Name", "Ostrilune");
  EXPECT_EQ(Text("Star/Level"), "2");

  Tap("NewSlot/TryIt");
  // The first such request came from Denkaro; the second proves that the button led to the new
  // slot.
  EXPECT_EQ(WaitForRequest("slot-loaded", 2).body["slot_name"], "Ostrilune");
  WaitGone("@LoadingView");
  WaitForBalance();
  Spin("loss");
  WaitForIdle();
  WaitForBalance();

  LeaveSlot();
  WaitTappable("OstriluneTile/Available");
  WaitForBalance();
}

}  // namespace
}  // namespace journeys
