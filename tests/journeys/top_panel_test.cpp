#include "core/panels/top_panel.h"

#include "core/assets/assets_provider.h"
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

TEST_F(TopPanelJourney, TheStoredBalanceDoesNotCountAWaitingPrizeTwice) {
  StartInLobby();
  const auto panel = Resolve<ITopPanelViewManager>();
  ScopeExit prize = panel->AddCoinsLater(300);
  panel->ShowStoredBalance();
  EXPECT_EQ(ShownCoins(), 700u);
  prize.Run();
  WaitForBalance();
  panel->ShowStoredBalance();
  EXPECT_EQ(ShownCoins(), 1000u);
}

TEST_F(TopPanelJourney, OverlappingCountUpsAndBetsLoseNoCoinAndNeverWrap) {
  StartInLobby();
  const auto panel = Resolve<ITopPanelViewManager>();
  constexpr uint64_t kBeyondDoubles = (uint64_t{1} << 53) + 1;

  const Task<> first = panel->AddCoinsAmount(kBeyondDoubles);
  Step(300ms);
  const Task<> second =
      panel->AddCoinsAmount({nullptr, Make<CoinsReward>(20), Make<FreeSpinsReward>(5), Make<CoinsReward>(2)});
  Step();
  EXPECT_TRUE(first.HasSucceeded());
  EXPECT_FALSE(second.IsDone());

  panel->RemoveCoinsAmount(1000);
  EXPECT_EQ(ShownCoins(), kBeyondDoubles + 22);
  panel->RemoveCoinsAmount(kBeyondDoubles + 23);
  Await(second);
  EXPECT_EQ(ShownCoins(), 0u);
}

TEST_F(TopPanelJourney, ANewLevelFillsTheBarBeforeItsTextChanges) {
  Backend(R"({"rewrite": {"path": "get-user-data", "set": {"data.userData.level.nextLevelXp": 0}}})");
  StartInLobby();
  EXPECT_EQ(Fill("Level/Fill"), 0);

  Resolve<ITopPanelViewManager>()->SetLevelProgress("LEVEL 2", 0.25f, true);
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
  EXPECT_TRUE(panel->AddCoinsAmount(500).HasSucceeded());
  WaitForBalance();
}

}  // namespace
}  // namespace journeys
