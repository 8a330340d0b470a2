/*
 * Checks that the coins and level on the top panel end where the stored user data says, while
 * count-ups, popups and scene changes overlap. Amounts reach the panel in two ways, as sums to add
 * or remove and as the balance in the record. Most of the tests make these two disagree, or hold
 * the record back, to see which one wins and when.
 */
#include "core/panels/top_panel.h"

#include "core/assets/assets_provider.h"
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"
#include "platform/ui/image.h"
#include "tests/journeys/journey.h"

namespace journeys {
namespace {

using namespace core;

class TopPanelJourney : public Journey {
 protected:
  TopPanelJourney() { Backend(R"({"quiet": true, "player": {"coins": 1000}})"); }

  float Fill(std::string_view bar) {
    return Find("TopPanel/Bar")->Find(bar)->GetComponent<ui::Image>()->GetFillAmount();
  }
};

/// A reply whose amount is not what its user data moved: the panel counts the amount, then meets the record.
TEST_F(TopPanelJourney, ACalmPanelComesToRestOnTheStoredBalanceWhateverTheAmounts) {
  Backend(R"({"player": {"freeCoins": {"hourlyAt": 0}}})");
  StartInLobby();
  Backend(R"({"rewrite": {"path": "collect-hourly-coins", "set": {"data.actionData.coins": 1}}})");
  Tap("HourlyButton");
  WaitForRequest("collect-hourly-coins");
  // The backend has paid more than the 1 its reply states. Counting that amount alone would stop
  // at 1,001, so only the record can bring the panel to the true balance.
  EXPECT_GT(BackendCoins(), 1001u);
  WaitForBalance();

  // A record that comes while nothing is shown, as an older reply that came last would.
  const auto storage = Resolve<ISessionStorage<UserDataDto>>();
  const auto older = Make<UserDataDto>(*storage->Data());
  older->balances.coin.value = 1000;
  storage->UpdateStorage(older);
  WaitUntil([&] { return ShownCoins() == 1000; }, "the older record's balance");
}

/// The backend has paid when the popup opens, and the record holds the prize; the panel adds it only on the close.
TEST_F(TopPanelJourney, APrizeOnItsPopupIsShownOnceAndTheRecordIsNeverPassed) {
  Backend(R"({"loud": ["welcome"], "player": {"coins": 1000},
              "rewrite": {"path": "collect-welcome-bonus", "set": {"data.actionData.coins": 200000}}})");
  StartInLobby();
  uint64_t most = 0;
  const auto watchFor = [&](Seconds duration) {
    // Goes frame by frame so that a peak lasting a single frame is caught. A prize added on top of
    // a record that already holds it would push the maximum past the stored balance.
    for (Seconds left = duration; left > 0s; left -= kFrame) {
      Step();
      most = std::max(most, CoinsOnPanel().value_or(0));
    }
  };
  Wait("@WelcomeBonusCollectPopupView/Frame/Ok");
  watchFor(2s);
  EXPECT_EQ(ShownCoins(), 1000u);
  Tap("@WelcomeBonusCollectPopupView/Frame/Ok");
  watchFor(3s);
  const uint64_t stored = Resolve<ISessionStorage<UserDataDto>>()->Data()->balances.coin.value;
  EXPECT_EQ(stored, BackendCoins());
  EXPECT_EQ(ShownCoins(), stored);
  EXPECT_LE(most, stored);
}

TEST_F(TopPanelJourney, OverlappingCountUpsAndBetsLoseNoCoinAndNeverWrap) {
  StartInLobby();
  const auto panel = Resolve<ITopPanelViewManager>();
  const ScopeExit hold = panel->HoldBalance();  // the amounts alone, as a flow would hold them
  // This is the smallest whole number a double cannot hold, so a count-up that goes through one
  // loses a coin.
  constexpr uint64_t kBeyondDoubles = (uint64_t{1} << 53) + 1;

  const Task<> first = panel->AddCoinsAmount(kBeyondDoubles);
  Step(300ms);
  // The null entry and the free spins add nothing, which leaves 20 + 2 = 22 coins.
  const Task<> second =
      panel->AddCoinsAmount({nullptr, Make<CoinsReward>(20), Make<FreeSpinsReward>(5), Make<CoinsReward>(2)});
  Step();
  // A new count-up finishes the one before it instead of leaving its caller waiting.
  EXPECT_TRUE(first.HasSucceeded());
  EXPECT_FALSE(second.IsDone());

  panel->RemoveCoinsAmount(1000);
  EXPECT_EQ(ShownCoins(), kBeyondDoubles + 22);
  // One more than the panel shows. The result has to stop at 0, as an unsigned subtraction would
  // wrap to a huge balance.
  panel->RemoveCoinsAmount(kBeyondDoubles + 23);
  Await(second);
  EXPECT_EQ(ShownCoins(), 0u);
}

TEST_F(TopPanelJourney, ANewLevelFillsTheBarBeforeItsTextChanges) {
  // With 0 points to the next level the progress has no valid quotient; the bar must be empty.
  Backend(R"({"rewrite": {"path": "get-user-data", "set": {"data.userData.level.nextLevelXp": 0}}})");
  StartInLobby();
  EXPECT_EQ(Fill("Level/Fill"), 0);

  Resolve<ITopPanelViewManager>()->SetLevelProgress("LEVEL 2", 0.25f, true);
  // At 200 ms the old level's bar is still filling under its old text. By 600 ms the text has
  // changed and the bar stands at the new level's 0.25.
  Step(200ms);
  EXPECT_EQ(Text("Level/Label"), "LEVEL 1");
  EXPECT_GT(Fill("Level/Fill"), 0.8f);
  Step(400ms);
  EXPECT_EQ(Text("Level/Label"), "LEVEL 2");
  EXPECT_EQ(Fill("Level/Fill"), 0.25f);
}

TEST_F(TopPanelJourney, AControllerWhosePanelHasGoneCompletesAndLeavesTheNextPanelAlone) {
  StartInLobby();
  const auto panel = Resolve<ITopPanelViewManager>();
  const Task<> counting = panel->AddCoinsAmount(500);
  Await(Resolve<IAssetsProvider>()->LoadSceneAsync("PreloadingScene"));
  EXPECT_TRUE(counting.HasSucceeded());

  StartInLobby();
  // This controller's panel is gone, so the call completes at once, and the 500 must not reach the
  // panel of the new lobby.
  EXPECT_TRUE(panel->AddCoinsAmount(500).HasSucceeded());
  WaitForBalance();
}

}  // namespace
}  // namespace journeys
