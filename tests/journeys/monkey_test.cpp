/*
 * Runs the random player over several seeds, then tests the referee that judges such runs. The
 * referee's tests bring about one bad state at a time, such as a logged error, a wrong balance,
 * locked input or a leaked task, and expect a `DriveError` with a matching reason. Where a state
 * is to be excused instead, the tally shows that the excuse was really used.
 */
#include "tools/drive/monkey/monkey.h"

#include "core/backend/services.h"
#include "core/overlays/input_locker.h"
#include "core/panels/top_panel.h"
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"
#include "platform/ui/text.h"
#include "tests/journeys/slot_journey.h"
#include "tools/drive/monkey/referee.h"

namespace journeys {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds its source in the coroutine's own frame. Nobody completes that source, so once detached
// the task stays suspended.
Task<> WaitFor(CompletionSource<> never) {
  co_await never.GetTask();
}

class MonkeyPlays : public testing::TestWithParam<int> {};

TEST_P(MonkeyPlays, AndNeitherGetsStuckNorSeesWrongCoins) {
  Driver driver({.seed = static_cast<uint64_t>(GetParam())});
  // The parameter is both the seed and the switch for faults: the range ends before 7, so 2, 4 and
  // 6 run with faults and 1, 3 and 5 without.
  const Json tally = RunMonkey(driver, {.duration = 120s, .withFaults = GetParam() % 2 == 0});
  // A run that never got to compare a balance exactly would prove nothing, so it fails here.
  EXPECT_TRUE(tally["checks"].Has("exact balances"));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlays, testing::Range(1, 7), testing::PrintToStringParamName());

/// Each of the referee's checks, against a game that is made to fail it.
class Refereeing : public SlotJourney {
 protected:
  // Matches a callable that throws a `DriveError` whose message holds the reason; another type of
  // exception does not pass.
  static auto Objects(const char* reason) { return ThrowsMessage<DriveError>(HasSubstr(reason)); }
};

TEST_F(Refereeing, AnErrorPassesOnlyAmongFaultsAndOnlyIfItWasHandled) {
  // Announced once for each kind, since `CheckLog` keeps handled and unhandled errors apart even
  // when their text is the same.
  ExpectError("on purpose");
  ExpectUnhandledError("on purpose");  // what the referee is to catch
  // Both referees exist before the first error, so each gets to see it: the strict one objects,
  // the other lets it pass until the same text comes with the prefix for unhandled errors.
  Referee plain(*this, false);
  Referee amongFaults(*this, true);
  LogError("on purpose");
  EXPECT_THAT([&] { plain.Watch(kFrame); }, Objects("on purpose"));
  amongFaults.Watch(kFrame);
  LogError(std::string(kUnhandledErrorPrefix) + "on purpose");
  EXPECT_THAT([&] { amongFaults.Watch(kFrame); }, Objects("on purpose"));
}

TEST_F(Refereeing, ALostReplyExemptsTheStoredBalanceByItsOwnCoinsAndTheShownOneNever) {
  Referee referee(*this, true);
  Backend(R"({"player": {"freeCoins": {"hourlyAt": 0}}})");
  OpenSlot("Denkaro");
  referee.CheckBalance();
  EXPECT_EQ(referee.Tally().at("exact balances"), 1);

  // The resend of a lost spin brings the user data of both.
  Backend(R"({"fail": {"path": "slot/spin", "afterBackend": true}, "force": {"spin": ["bigWin", "loss"]}})");
  Tap("SpinButton");
  Tap("@ConnectionLostView/Frame/Ok");
  WaitForIdle();
  referee.CheckBalance();
  // The count went from 1 to 2, so the balance after the lost reply was compared in full and not
  // exempted.
  EXPECT_EQ(referee.Tally().at("exact balances"), 2);

  const auto label = Find("TopPanel/Bar/Coins/Label")->GetComponent<ui::Text>();
  // Changes only the label and leaves the stored balance right, so the objection can come only
  // from the shown one.
  label->SetText("1");
  EXPECT_THAT([&] { referee.CheckBalance(); }, Objects("the right balance"));
  // Adding nothing makes the panel write its true balance over the false label, which the checks
  // below need.
  Await(Resolve<core::ITopPanelViewManager>()->AddCoinsAmount(0));

  // A damaged reply leaves the stored balance behind by the coins that it moved, and by no more.
  Backend(R"({"rewrite": {"path": "collect-hourly-coins", "remove": ["data.userData"]}})");
  Tap("@SlotHourlyButtonView");
  WaitForRequest("collect-hourly-coins");
  referee.CheckBalance();
  EXPECT_EQ(referee.Tally().at("balances exempt for a lost reply"), 1);

  const auto storage = Resolve<core::ISessionStorage<core::UserDataDto>>();
  const auto oneMore = Make<core::UserDataDto>(*storage->Data());
  // A single coin beyond the exempted amount must be enough for an objection.
  ++oneMore->balances.coin.value;
  storage->UpdateStorage(oneMore);
  EXPECT_THAT([&] { referee.CheckBalance(); }, Objects("the right balance"));
}

TEST_F(Refereeing, APlayerWhoseLobbyListsNoSlotStartsAgainAndSpins) {
  ExpectError("No slot is available");
  Backend(R"({"rewrite": {"path": "get-user-data", "remove": ["data.userData.games"]}})");
  StartInLobby();
  // A later record lists the slots again, but a lobby that is refreshed shows no new tiles.
  Await(Resolve<core::IBackendUserDataManager>()->GetUserData());
  // Makes sure that the record lists slots again, so that it is the old lobby without tiles which
  // the referee has to get out of.
  ASSERT_FALSE(Resolve<core::ISessionStorage<core::UserDataDto>>()->Data()->games.games.empty());
  Referee referee(*this, true);
  referee.CheckNotStuck();
  EXPECT_EQ(referee.Tally().at("fresh starts from a lobby without slots"), 1);
}

TEST_F(Refereeing, LockedInputAndSpinsThatNeverSucceedAreBeingStuck) {
  Referee referee(*this, true);
  OpenSlot("Denkaro");
  // Passes while nothing is wrong, so the objection further down is due to the failing spins.
  referee.CheckNotStuck();

  ExpectError("Exception on request");
  ExpectError("The spin failed");
  Backend(R"({"fail": {"path": "slot/spin", "status": 500, "times": -1}})");
  EXPECT_THAT([&] { referee.CheckNotStuck(); }, Objects("a spin"));

  Backend(R"({"clearFaults": true})");
  // The locked input is tested in a fresh game, free of what the failed spins left. The locker is
  // resolved only afterwards, because it has to belong to the new game.
  Quit();
  StartInLobby();
  const auto locker = Resolve<core::IOverlayLockUIPopupViewManager>();
  locker->LockUI({});
  Step(1s);
  EXPECT_THAT([&] { referee.CheckNotStuck(); }, Objects("waits in vain"));
}

TEST_F(Refereeing, OneTaskLeftBehindByEachVisitIsALeak) {
  Referee referee(*this, false);
  const auto visitOften = [&] {
    for (int visit = 0; visit < 12; ++visit) {
      OpenSlot("Denkaro");
      referee.Watch(kFrame);
      // Leaves exactly one unfinished task per visit. The referee watches in the slot and again in
      // the lobby, so over twelve visits it sees the number grow without falling back.
      WaitFor({}).Detach();
      LeaveSlot();
      Step(1s);
      referee.Watch(kFrame);
    }
  };
  EXPECT_THAT(visitOften, Objects("tasks keep growing"));
}

}  // namespace
}  // namespace journeys
