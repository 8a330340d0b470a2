/*
 * Checks that missions are paid in the client only when the backend pays them, both from the
 * lobby's list and from the button in a slot. `SetProgress` puts the player at a chosen point, a
 * tap on the control sends the request to collect, and `ExpectPaid` or `ExpectUnpaid` compares the
 * popup and the panel with the outcome. Two tests then follow the list through changed replies and
 * past midnight.
 */
#include "core/backend/services.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

constexpr char kButton[] = "MissionsLobbyButton";
constexpr char kRow[] = "@MissionItemView";
constexpr char kCollect[] = "@MissionItemView/Collect";
constexpr char kSuccess[] = "@MissionsSuccessCollectPopup";
constexpr char kCollectPath[] = "collect-mission-bonus";

class Missions : public SlotJourney {
 protected:
  // The numbers are spliced into the text, so 1 and 10 send {"player": {"missions": {"collected":
  // 1, "progress": 10}}}.
  void SetProgress(int collected, int progress) {
    Backend(R"({"player": {"missions": {"collected": )" + std::to_string(collected) + R"(, "progress": )" +
            std::to_string(progress) + "}}}");
  }

  void OpenList() {
    StartInLobby();
    Tap(kButton);
    Wait("@MissionsPopupView");
    Step(400ms);  // it springs in
  }

  /// The coins reach the top panel when their popup closes, and not before.
  void ExpectPaid(const std::string& amount) {
    // Call this right after the tap. The balance is read before the popup is awaited, and the 1200
    // ms give coins that are added too early time to show.
    const uint64_t before = ShownCoins();
    Wait(kSuccess);
    Step(1200ms);
    EXPECT_EQ(Text(std::string(kSuccess) + "/Frame/Amount"), amount);
    EXPECT_EQ(ShownCoins(), before);
    Tap(std::string(kSuccess) + "/Frame/Ok");
    WaitForBalance();
    EXPECT_GT(ShownCoins(), before);
  }

  // `request` is the number among all requests to collect in this test, starting at 1.
  // `FailAndRefuse` uses 1 and 2, so it has to come before any other collecting.
  void ExpectUnpaid(size_t request) {
    WaitForRequest(kCollectPath, request);
    WaitForBalance();
    EXPECT_FALSE(IsVisible(kSuccess));
  }

  /// Both leave the control as it was, so that the third tap can be paid.
  void FailAndRefuse(std::string_view control) {
    Backend(R"({"fail": {"path": "collect-mission-bonus", "status": 500}})");
    ExpectError("Exception on request games-slots/user/collect-mission-bonus with error ");
    Tap(control);
    ExpectUnpaid(1);

    // This reply succeeds and names 777 coins, but carries no user data and comes from a backend
    // whose missions are off. A client that trusted the sum alone would open the popup or show a
    // wrong balance. Turning the missions on again lets the third tap be paid.
    Backend(R"({"off": ["missions"], "rewrite": {"path": "collect-mission-bonus",
                "set": {"data.actionData.coins": 777}, "remove": ["data.userData"]}})");
    Tap(control);
    ExpectUnpaid(2);
    Backend(R"({"off": false})");
  }
};

TEST_F(Missions, TheListPaysOnlyWhatTheBackendDoesAndMovesOnToTheNextMission) {
  // One mission is collected and the second stands at 10 of 10, so the first row is completed, the
  // second can be collected and the third is still covered.
  SetProgress(1, 10);
  OpenList();
  EXPECT_EQ(Text("MissionsLobbyButton/Badge/Count"), "1");
  EXPECT_TRUE(IsVisible("@MissionItemView#1/Completed") && IsVisible("@MissionItemView#3/Overlay"));
  EXPECT_EQ(Text("@MissionItemView#2/Info"), "Land 10\nwinning spins");
  EXPECT_EQ(Text("@MissionItemView#2/Prize/Label"), "35,000");

  FailAndRefuse(kCollect);
  Tap(kCollect);
  ExpectPaid("35,000");
  EXPECT_FALSE(IsVisible(kCollect));
  EXPECT_EQ(Text("@MissionItemView#3/Progress/Label"), "0 / 3");
  Tap("@MissionsPopupView/Frame/Close");
  WaitGone("MissionsLobbyButton/Badge");
}

TEST_F(Missions, ASpinFinishesAMissionAndTheSlotPaysOnlyWhatTheBackendDoes) {
  // The first mission needs 15, so a single spin completes it.
  SetProgress(0, 14);
  OpenSlot("Denkaro");
  EXPECT_FALSE(IsVisible("SlotMissionsButton/Gift"));
  Spin("loss");
  WaitForIdle();
  Wait("SlotMissionsButton/Gift");

  FailAndRefuse("SlotMissionsButton");
  Tap("SlotMissionsButton");
  ExpectPaid("20,000");
  Wait("SlotMissionsButton/Liquid");
}

TEST_F(Missions, TheRowsFollowAListThatShrinksGrowsAndIsFinished) {
  SetProgress(0, 15);
  OpenList();
  const auto collectWith = [&](const std::string& list) {
    // Puts the backend back to a finished first mission, so each round has something to collect
    // whatever list the previous reply gave the client. The rewrite changes only the list in the
    // reply.
    SetProgress(0, 15);
    Backend(R"({"rewrite": {"path": "collect-mission-bonus", "set": {"data.userData.missions.list": )" + list + "}}}");
    Tap(kCollect);
    ExpectPaid("20,000");
  };
  collectWith(R"([{"status": "to_collect"}])");
  EXPECT_EQ(FindAll(kRow).size(), 1u);
  collectWith(R"([{"status": "to_collect"}, {}, {}, {}, {}])");
  EXPECT_EQ(Wait("List/Rows")->GetChildren().size(), 5u);  // the last is scrolled out of sight
  collectWith(R"([{"status": "Active"}])");
  EXPECT_TRUE(IsVisible("Frame/Tomorrow"));
  EXPECT_FALSE(IsVisible(kRow));
}

TEST_F(Missions, AnExpiredCountdownKeepsLookingUntilTheNextDaysMissionsArrive) {
  // 43194 seconds are 11:59:54, which leaves six seconds until midnight. The step of seven seconds
  // below is sure to cross it.
  Backend(R"({"moveClock": 43194})");  // from noon to just before midnight
  SetProgress(4, 0);
  OpenList();
  EXPECT_TRUE(IsVisible("Frame/Tomorrow"));
  Step(7s);
  Await(Resolve<core::IBackendUserDataManager>()->GetUserData());
  WaitForText("@MissionItemView#1/Progress/Label", "0 / 15");
  EXPECT_THAT(Text("Frame/Time/Label"), testing::StartsWith("23:59:"));
  EXPECT_FALSE(IsVisible("Frame/Tomorrow"));
}

}  // namespace
}  // namespace journeys
