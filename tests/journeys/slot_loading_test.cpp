/*
 * Journeys into a slot and out again: background downloads, a missing bundle, failed downloads and
 * openings, a switch of slots while a spin is pending, the way in from a level-up popup, and
 * repeated visits. A test scripts the backend, acts through taps, and judges by the screen, the
 * log and the list of sent requests. `Downloads` reads the bundles out of that list, and
 * `CloseErrorAndPlay` shows after a failure that the slot still opens and spins. A second fixture
 * plays on another content folder.
 */
#include "contracts/slot/messages.h"
#include "framework/bus/event_bus.h"
#include "framework/loading/loading_view.h"
#include "platform/device/file_system.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

class SlotLoading : public SlotJourney {
 protected:
  /// The bundles asked for so far, by name.
  std::vector<std::string> Downloads() {
    std::vector<std::string> bundles;
    for (const SentRequest& request : Requests("content/")) {
      if (!request.path.ends_with(".zip")) continue;
      const std::string file = request.path.substr(request.path.rfind('/') + 1);
      // Cuts at the first dot or underscore: `denkaro-loading_x.zip` would count as
      // `denkaro-loading`. The hyphen stays, which keeps a loading bundle apart from the slot's
      // own.
      bundles.push_back(file.substr(0, file.find_first_of("._")));
    }
    return bundles;
  }

  // Needs an error popup that is open or on its way. The faults go before the popup is closed, so
  // that the opening that follows cannot run into them again.
  void CloseErrorAndPlay() {
    Wait(kErrorPopup);
    Backend(R"({"clearFaults": true})");
    CloseError();
    Tap("DenkaroTile");
    WaitForScene("SlotScene");
    Spin("loss");
    WaitForIdle();
    WaitForBalance();
  }
};

TEST_F(SlotLoading, AllSlotsAreDownloadedInTheBackgroundOnceAndKept) {
  StartInLobby();
  // Ten slots with two bundles each: the loading view's and the slot's own.
  WaitUntil([&] { return Downloads().size() >= 20; }, "all downloads");
  std::vector<std::string> expected;
  for (const std::string slot : {"ostrilune", "tarnel", "mirrabel", "brimaset", "quillameth", "sarvendi-kelmo",
                                 "orvandel", "vorsica", "lumivar", "denkaro"}) {
    // The comparison is of ordered lists, so it also checks that a slot's loading bundle comes
    // first, that the slots come in this order, and that nothing is fetched twice.
    expected.insert(expected.end(), {slot + "-loading", slot});
  }
  EXPECT_EQ(Downloads(), expected);

  Step(1s);
  Quit();
  Tap("DenkaroTile");
  WaitForScene("SlotScene");
  // The same list as before `Quit`: the second opening asked for no bundle again.
  EXPECT_EQ(Downloads(), expected);
  EXPECT_FALSE(HasLogged("LoadingPopup"));
}

TEST_F(SlotLoading, AMissingSlotIsFetchedBehindTheSpinnerAndTheLoadingView) {
  // A second's delay on the content keeps the opening under way long enough for the spinner to
  // show and for another request to fall into it.
  Backend(R"({"delay": {"path": "content/", "ms": 1000, "times": -1}})");
  Tap("DenkaroTile");
  Wait("@LoadingPopupView");
  RequestSlot("Lumivar");  // ignored: an opening is under way
  // Both at one moment: the spinner has gone and the loading view is there, before the scene
  // arrives.
  WaitUntil([&] { return !IsVisible("@LoadingPopupView") && Game().tree->FindComponent<core::ILoadingView>(); });
  WaitForScene("SlotScene");

  EXPECT_TRUE(HasLogged("[SLOTS]: Slot Denkaro loaded"));
  EXPECT_FALSE(HasLogged("loading slot Lumivar"));
  EXPECT_EQ(Requests("get-slot-info").size(), 1);
  EXPECT_EQ(std::ranges::count(Downloads(), "denkaro"), 1);
  EXPECT_EQ(Requests("slot-loaded").size(), 1);
}

TEST_F(SlotLoading, AFailedDownloadLeavesAPlayableLobby) {
  Backend(R"({"fail": {"path": "content/", "status": 500, "times": -1}})");
  ExpectError("500");
  Tap("DenkaroTile");
  CloseError();
  EXPECT_FALSE(IsVisible("@LoadingPopupView"));

  // Now the loading view's bundle arrives, and the slot's own does not.
  network->faults.insert(network->faults.begin(), Fault{.path = "content/"});
  // The fault just put in front names a path and no failure, so it lets the first content request
  // through, and the next one meets the 500 again.
  Tap("DenkaroTile");
  Wait(kErrorPopup);
  EXPECT_TRUE(HasLogged("Command failed! Load slot"));
  // The slot info is asked for only after the bundles have arrived, so none may have been
  // requested here.
  EXPECT_TRUE(Requests("get-slot-info").empty());
  CloseErrorAndPlay();
}

TEST_F(SlotLoading, AFailedOpeningReturnsToTheLobby) {
  StartInLobby();
  // Counts how often a loaded slot is announced: not once for the failed openings, and exactly
  // once for the good one at the end.
  int loadedSignals = 0;
  const auto listener = Make<Object>();
  Resolve<core::IEventBus>()->Subscribe<contracts::OnSlotLoadedSignal>(listener.get(), [&] { ++loadedSignals; });
  ExpectError("get-slot-info");
  ExpectError("Command failed! ShowSlotCommand");
  ExpectError("Command failed! Load slot");

  // The ways for the slot info to be unusable: a failed request, no user data, no previous spin,
  // and a previous spin whose screen is a single row of two icons.
  for (const char* fault : {
           R"({"fail": {"path": "get-slot-info", "status": 500}})",
           R"({"rewrite": {"path": "get-slot-info", "remove": ["data.userData"]}})",
           R"({"rewrite": {"path": "get-slot-info", "remove": ["data.actionData.prevSpin"]}})",
           R"({"rewrite": {"path": "get-slot-info",
                           "set": {"data.actionData.prevSpin.screenCalculationElements": [["1", "2"]]}}})",
       }) {
    SCOPED_TRACE(fault);
    Backend(fault);
    Tap("DenkaroTile");
    CloseError();
    EXPECT_EQ(Game().tree->GetSceneName(), "LobbyScene");
    EXPECT_EQ(ShownCoins(), BackendCoins());
  }
  RequestSlot("../No Such Slot");
  Wait(kErrorPopup);
  EXPECT_EQ(loadedSignals, 0);

  CloseErrorAndPlay();
  EXPECT_EQ(loadedSignals, 1);
  Quit();
}

TEST_F(SlotLoading, FromSlotToSlotALateReplyChangesOnlyTheBalance) {
  OpenSlot("Denkaro");
  // The win of free spins stays on its way for three seconds, and by then the player has gone on
  // to Lumivar.
  Force("freeSpins");
  Backend(R"({"delay": {"path": "slot/spin", "ms": 3000}})");
  Tap("SpinButton");
  Step(200ms);
  OpenSlot("Lumivar");
  WaitForRequest(kSpinPath);
  WaitForBalance();

  const Json spin = Spin("loss");
  WaitForIdle();
  EXPECT_EQ(spin["subGameName"], "Lumivar");
  // "coin" and not "free": the free spins won in Denkaro must not be played in Lumivar.
  EXPECT_EQ(Requests(kSpinPath).back().body["betBalanceType"], "coin");
  EXPECT_EQ(ShownIcons(), RowsOf(spin["screenElements"]));
  WaitForBalance();
}

TEST_F(SlotLoading, TheLevelUpPopupLeadsIntoTheNewSlotInTheMiddleOfAutoSpin) {
  OpenSlot("Denkaro");
  Force("win levelUp");
  Hold("SpinButton", 2s);
  Wait("TryIt");
  Step(1s);
  Tap("TryIt");
  // The log line names the slot, which the scene's name would not: it is "SlotScene" for one as
  // for the other.
  WaitUntil([&] { return HasLogged("Slot Ostrilune loaded"); });
  WaitForIdle();
  const size_t spins = Requests(kSpinPath).size();
  WaitForBalance();
  // No spin was added while the balance settled, so the auto spin of the old slot has ended with
  // it.
  EXPECT_EQ(Requests(kSpinPath).size(), spins);

  const Json spin = Spin("win");
  WaitForIdle();
  EXPECT_EQ(spin["subGameName"], "Ostrilune");
  EXPECT_EQ(ShownIcons(), RowsOf(spin["screenElements"]));
  WaitForBalance();
}

TEST_F(SlotLoading, AVisitLeavesNothingBehindAndTheNextOpensOnItsScreenAndBet) {
  std::vector<Json> stats;
  Rows lastScreen;
  for (int visit = 0; visit < 3; ++visit) {
    OpenSlot("Denkaro");
    // Only the first visit raises the bet. The later ones must come back to 2000 by themselves,
    // which the check of the reply's bet shows.
    if (visit == 0) {
      Tap("BetPlus");
    } else {
      EXPECT_EQ(ShownIcons(), lastScreen);
    }
    const Json spin = Spin("win");
    EXPECT_EQ(spin["bet"], 2000);
    // The next opening shows the calculation screen of this spin, so this is the one to keep.
    lastScreen = RowsOf(spin["screenCalculationElements"]);
    WaitForIdle();
    LeaveSlot();
    Step(3s);
    stats.push_back(Stats());
  }
  // The third visit is held against the second and not the first, whose figures may still hold
  // growth that happens once.
  for (const char* figure : {"tasks", "nodes", "assets", "objects"}) {
    EXPECT_EQ(stats[2][figure], stats[1][figure]) << figure;
  }
}

/// On the game's content and the slots that only journeys play (`tests/journeys/content/`), each added as
/// docs/content.md says, and so by content alone.
class ContentOnlySlot : public SlotJourney {
 protected:
  // The folder is looked up beside the test program, so it has to be there before the test starts.
  ContentOnlySlot() : SlotJourney({.contentFolder = ProgramFolder() + "/fixture"}) {}
};

TEST_F(ContentOnlySlot, ANewPlayerOpensANewFourRowSlotOnItsPlaceholderAndSpins) {
  StartInLobby();
  Tap("HalvenorTile");
  WaitForScene("SlotScene");
  // Five reels of four rows. `ShownIcons` goes row by row and so has to give four lists.
  EXPECT_EQ(Machine()->RowCounts(), std::vector(5, 4));
  const Rows placeholder = ShownIcons();
  ASSERT_EQ(placeholder.size(), 4);
  for (const auto& row : placeholder) {
    EXPECT_THAT(row, testing::Each(testing::AnyOf("1", "2", "3", "4")));
  }

  const Json spin = Spin("win");
  WaitForIdle();
  EXPECT_EQ(ShownIcons(), RowsOf(spin["screenElements"]));
  EXPECT_EQ(RowsOf(spin["screenElements"]).size(), 4);
  WaitForBalance();
}

}  // namespace
}  // namespace journeys
