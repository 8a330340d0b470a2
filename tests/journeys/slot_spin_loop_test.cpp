/*
 * Journeys through the spin loop: what a spin sends, when the bet and the win reach the panel, how
 * auto spin and free spins go on or stop, and what remains after a reply that fails, gets lost or
 * lacks a part. The tests script the backend, work the spin button, and as a rule end by comparing
 * the shown balance with the backend's, which has to agree whatever happened in between. Some also
 * reach into the game's container, to read or damage stored user data, to bind a processor or to
 * run one planning step alone.
 */
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"
#include "slot/machine/reel_view.h"
#include "slot/model/slot_service.h"
#include "slot/pipeline/processors_provider.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

class SpinLoop : public SlotJourney {
 protected:
  size_t SpinCount() { return Requests(kSpinPath).size(); }
  // Two seconds of holding start auto spin, where a tap would spin once. The wait comes first, so
  // that the hold does not fall on a button still locked by the last spin.
  void StartAutoSpins() {
    WaitTappable("SpinButton");
    Hold("SpinButton", 2s);
  }
  // False while auto spins run, and true again once they have stopped or the slot has been left.
  bool IsSleepAllowed() { return Resolve<IScreen>()->IsSleepAllowed(); }
};

TEST_F(SpinLoop, TheBetLeavesAtOnceAndTheWinArrivesAfterTheReels) {
  OpenSlot("Denkaro");
  const uint64_t before = ShownCoins();
  Tap("BetPlus");
  const Json spin = Spin("win");
  const Json body = Requests(kSpinPath).back().body;
  // Compared as a whole, so a field too many fails as well as one too few. The slot's id has to be
  // the one its own info was asked for with.
  EXPECT_EQ(body, Json::Object({{"appPublicId", settings->appId},
                                {"bet", 2000},
                                {"betBalanceType", "coin"},
                                {"isAutoSpin", false},
                                {"subGamePublicId", Requests("get-slot-info").back().body["subGamePublicId"]}}));
  EXPECT_FALSE(IsIdle());
  WaitForReels();
  // The reels stand, and only the bet has left the panel. The win is added between here and idle.
  EXPECT_EQ(ShownCoins(), before - 2000);
  WaitForIdle();
  EXPECT_EQ(ShownCoins(), before - 2000 + spin["winAmount"].AsUInt64());
  EXPECT_EQ(SpinCount(), 1);
}

TEST_F(SpinLoop, TheShownBalanceFollowsTheBackendsThroughEveryKindOfPrize) {
  OpenSlot("Denkaro");
  for (const char* outcome : {"bigWin levelUp", "jackpotMini", "fullBar", "freeSpins"}) {
    SCOPED_TRACE(outcome);
    Spin(outcome);
    // These outcomes lead on to popups, a bonus game or a whole series of free spins, hence 300
    // seconds in place of the default 120.
    PlayUntilIdle(300s);
    WaitForBalance();
  }
}

TEST_F(SpinLoop, AutoSpinRunsUntilATapOrUntilTheCoinsRunOut) {
  // Five losses at a bet of 1000 use up the 5000 coins exactly: three in the first run of auto
  // spin and two in the second. The sixth spin then has nothing to bet.
  Backend(R"({"player": {"coins": 5000}, "force": {"spin": ["loss", "loss", "loss", "loss", "loss"]}})");
  OpenSlot("Denkaro");
  StartAutoSpins();
  WaitForRequest(kSpinPath, 3);
  EXPECT_FALSE(IsSleepAllowed());
  Tap("SpinButton");
  // Long enough for another spin to be posted, had the tap not ended auto spin.
  Step(6s);
  EXPECT_EQ(SpinCount(), 3);
  EXPECT_TRUE(IsSleepAllowed());

  StartAutoSpins();
  Wait("@NoMoneyPopupView");
  PlayUntilIdle();
  EXPECT_EQ(SpinCount(), 5);  // the last one with exactly the bet
  EXPECT_EQ(ShownCoins(), 0);
  EXPECT_TRUE(IsSleepAllowed());
}

TEST_F(SpinLoop, AFailedSpinEndsAutoSpinAndLeavesTheScreenAndTheTrueBalance) {
  OpenSlot("Denkaro");
  // One good spin first, so that the reels hold a real screen for the failed ones to leave in
  // place.
  Spin("loss");
  WaitForIdle();
  ExpectError("Exception on request");
  ExpectError("The spin failed");
  ExpectError("does not fit the machine");

  // The ways for a spin to fail: the request itself, no user data, no win lines, no screen, a
  // bonus respin announced on an ordinary win, and a screen of one row with two icons for a larger
  // machine.
  for (const char* fault : {
           R"({"fail": {"path": "slot/spin", "status": 500}})",
           R"({"rewrite": {"path": "slot/spin", "remove": ["data.userData"]}})",
           R"({"rewrite": {"path": "slot/spin", "remove": ["data.actionData.winLines"]}})",
           R"({"rewrite": {"path": "slot/spin", "set": {"data.actionData.screenElements": null}}})",
           R"({"rewrite": {"path": "slot/spin", "set": {"data.actionData.isBonusRespin": true}}})",
           R"({"rewrite": {"path": "slot/spin", "set": {"data.actionData.screenElements": [["1", "2"]]},
                           "remove": ["data.actionData.screenCalculationElements"]}})",
       }) {
    SCOPED_TRACE(fault);
    const size_t before = SpinCount();
    const Rows screen = ShownIcons();
    Backend(R"({"player": {"xp": 0}, "force": {"spin": "win"}})");
    Backend(fault);
    StartAutoSpins();
    Wait(kErrorPopup);
    EXPECT_FALSE(IsAnyReelRolling());
    EXPECT_EQ(ShownIcons(), screen);
    CloseError();
    WaitForIdle();
    WaitForBalance();
    // Auto spin was on, yet only one request went out: the failure has ended it.
    EXPECT_EQ(SpinCount(), before + 1);

    // A request that failed may not have used up the forced win, so it is taken back before the
    // next spin asks for a loss.
    Backend(R"({"force": {"spin": null}})");
    Spin("loss");
    WaitForIdle();
  }
  WaitForBalance();
}

TEST_F(SpinLoop, AFailedFirstSpinLeavesTheReelsOfANewSlotOnTheirPlaceholder) {
  OpenSlot("Denkaro");
  const Rows placeholder = ShownIcons();
  ExpectError("Exception on request");
  ExpectError("The spin failed");
  Backend(R"({"fail": {"path": "slot/spin", "status": 500}})");
  Spin();
  Wait(kErrorPopup);
  EXPECT_FALSE(IsAnyReelRolling());
  // No spin has succeeded in this slot yet, so the placeholder is what the reels have to go back
  // to.
  EXPECT_EQ(ShownIcons(), placeholder);
  CloseError();
  WaitForIdle();
  WaitForBalance();
}

TEST_F(SpinLoop, AfterALostReplyAndItsResendThePanelMeetsTheBalanceOfBoth) {
  Backend(R"({"player": {"coins": 100000}})");
  OpenSlot("Denkaro");
  // With `afterBackend` the spin is played and booked, and only its reply is lost. The resend is a
  // second spin, so two outcomes are queued: "bigWin" for the lost one and "loss" for the one that
  // arrives.
  Backend(R"({"fail": {"path": "slot/spin", "afterBackend": true}, "force": {"spin": ["bigWin", "loss"]}})");
  Tap("SpinButton");
  Tap("@ConnectionLostView/Frame/Ok");
  WaitForIdle();
  const uint64_t stored = Resolve<core::ISessionStorage<core::UserDataDto>>()->Data()->balances.coin.value;
  // The start was 100,000 and two bets went off, so only the win of the lost spin can lift the
  // balance above it.
  EXPECT_GT(stored, 100'000u) << "the lost spin won";
  EXPECT_EQ(stored, BackendCoins());
  WaitForBalance();
}

TEST_F(SpinLoop, WithTheBackendDownTheBetComesBack) {
  OpenSlot("Denkaro");
  // Without a path the fault meets requests of all kinds, so the balance cannot be fetched anew,
  // and the bet has to come back from what the game itself holds.
  Backend(R"({"fail": {"status": 500, "times": -1}})");
  ExpectError("Exception on request");
  ExpectError("The spin failed");
  Spin();
  CloseError();
  WaitForIdle();
  WaitForBalance();
}

TEST_F(SpinLoop, AWrongOrMissingSpinPathIsAskedForAgain) {
  ExpectError("Exception on request");
  ExpectError("The spin failed");
  for (const char* path : {"nowhere", ""}) {
    // Puts the bad path into the first slot entry of the app info. The rewrite has to be in place
    // before the slot is opened.
    const Json places = Json::Object({{"data.actionData.backendApiInfo.slotApiInfo.0.spinUrl", path}});
    Control(Json::Object({{"rewrite", Json::Object({{"path", "get-app-info"}, {"set", places}})}}));
    OpenSlot("Denkaro");
    Tap("SpinButton");
    CloseError();
    // The first tap failed on the bad path. Action data in this reply shows that a good one has
    // been fetched since.
    EXPECT_FALSE(Spin("loss").IsNull());
    Quit();
  }
}

TEST_F(SpinLoop, UserDataThatHasLostTheSlotIsFetchedAgain) {
  OpenSlot("Denkaro");
  ExpectError("The user data has no slot");
  const auto storage = Resolve<core::ISessionStorage<core::UserDataDto>>();
  // The damage is done to a copy, which then replaces the stored data as a regular update would.
  const auto damaged = Make<core::UserDataDto>(*storage->Data());
  damaged->games = {};
  storage->UpdateStorage(damaged);
  EXPECT_FALSE(Spin("win").IsNull());
  WaitForIdle();
  WaitForBalance();
}

TEST_F(SpinLoop, CoinsCollectedDuringASpinThatFailsCountOnce) {
  Backend(R"({"player": {"freeCoins": {"hourlyAt": 0}}})");
  OpenSlot("Denkaro");
  Backend(R"({"player": {"coins": 0}})");  // so it refuses the spin
  // Holds the refusal back for three seconds, so that the hourly coins are collected while the
  // spin is still under way.
  Backend(R"({"delay": {"path": "slot/spin", "ms": 3000}})");
  ExpectError("Exception on request");
  ExpectError("The spin failed");
  Spin();
  Tap("@SlotHourlyButtonView");
  CloseError();
  WaitForBalance();
  // The balance check alone would also pass at 0 on both sides. This one shows that the coins did
  // arrive.
  EXPECT_GT(ShownCoins(), 0u);
}

TEST_F(SpinLoop, AnErrorAfterTheReplyStillCountsTheWinAndTheLevelBonusIn) {
  // At order 0 it comes before the win is counted.
  class Faulty : public slot::BaseProcessor, public slot::ISlotSpinPostProcessor {
    slot::EntityTask Process(Ref<slot::SlotViewEntity> entity, CancellationToken) override {
      // Throws on a win only, so the loss at the end passes through the same processor and shows
      // that the slot still plays.
      if (entity->SpinResultViewEntity->WinAmount > 0) throw std::runtime_error("a template is missing");
      co_return entity;
    }
    // Available whatever the configs say, since none of them is read here.
    void Init(const std::vector<slot::ProcessorConfig>&) override { available = true; }
  };
  StartInLobby();
  // Bound before the slot opens, so that the slot finds it among its post-processors.
  Resolve<Container>("SlotModule")->Bind<slot::ISlotSpinPostProcessor, Faulty>();
  ExpectError("a template is missing");
  OpenSlot("Denkaro");
  Spin("win levelUp");
  CloseError();
  WaitForBalance();
  Spin("loss");
  WaitForIdle();
  WaitForBalance();
}

TEST_F(SpinLoop, AFailedRefreshAfterALevelUpHarmsNothing) {
  OpenSlot("Lumivar");
  // Set only now, because the opening asks for the slot info itself and would use the fault up.
  Backend(R"({"fail": {"path": "get-slot-info", "status": 500}})");
  Backend(R"({"fail": {"path": "get-app-info", "status": 500}})");
  ExpectError("get-slot-info");
  ExpectError("get-app-info");
  Spin("levelUp");
  PlayUntilIdle();
  EXPECT_FALSE(Spin("win").IsNull());
  WaitForIdle();
  WaitForBalance();
}

TEST_F(SpinLoop, FreeSpinsResumeAfterLeavingAndAfterAFailure) {
  Backend(R"({"player": {"slots": {"Denkaro": {"freeSpins": 4, "freeSpinBet": 2000}}},
              "force": {"spin": ["win", "loss", "win", "loss"]}})");
  ExpectError("FreeSpins ");
  ExpectError("Exception on request");
  ExpectError("The spin failed");
  // Counts over the whole test and not per visit, as the requests of the first visit stay in the
  // list. The numbers therefore go on from 2 to 3.
  const auto playUntilSpin = [&](size_t number) { PlayUntil([&] { return SpinCount() >= number; }); };

  OpenSlot("Denkaro");
  playUntilSpin(2);
  LeaveSlot();
  EXPECT_TRUE(IsSleepAllowed());

  Backend(R"({"fail": {"path": "slot/spin", "status": 500}})");
  OpenSlot("Denkaro");
  playUntilSpin(3);
  CloseError();
  // After a failure the series waits for the player: five seconds bring no further request.
  Step(5s);
  EXPECT_EQ(SpinCount(), 3);

  // A reply without its free-spin record does not end the series either.
  Backend(R"({"rewrite": {"path": "slot/spin", "remove": ["data.actionData.freeSpinData"]}})");
  Spin();
  PlayUntilIdle();
  // Four free spins make five requests, because the third failed and did not use one up: two
  // before leaving, the failed one, and two after it.
  EXPECT_EQ(SpinCount(), 5);
  // The failed spin and the first one after it are included: the series keeps its own balance type
  // and its recorded bet throughout.
  for (const SentRequest& spin : Requests(kSpinPath)) {
    EXPECT_EQ(spin.body["betBalanceType"], "free");
    EXPECT_EQ(spin.body["bet"], 2000);
  }
  WaitForBalance();
}

TEST_F(SpinLoop, AFreeSpinRecordThatHasLostItsCountDoesNotEndTheSeries) {
  Backend(R"({"player": {"slots": {"Denkaro": {"freeSpins": 2, "freeSpinBet": 2000}}},
              "force": {"spin": ["loss", "loss"]}})");
  Backend(R"({"rewrite": {"path": "slot/spin", "remove": ["data.actionData.freeSpinData.amount"]}})");
  ExpectError("FreeSpins ");
  OpenSlot("Denkaro");
  PlayUntilIdle();
  // Both spins are played, although a reply did not say how many were left.
  EXPECT_EQ(SpinCount(), 2);
}

TEST_F(SpinLoop, ASpinRefusedOnAFullBarLeavesTheButtonWorking) {
  // Pays for one bet of 1000 and leaves 500, so the later presses can only end at the no-money
  // popup.
  Backend(R"({"player": {"coins": 1500}})");
  OpenSlot("Denkaro");
  ExpectError("Exception on request");
  Force(R"({"outcome": "fullBar",
            "screen": [["5", "bonus", "7", "8", "5"], ["5", "6", "7", "bonus", "6"], ["5", "6", "7", "8", "7"]]})");
  Spin();
  Backend(R"({"fail": {"status": 500, "times": -1}})");  // the bonus game pays nothing, and the bar stays full
  PlayUntilIdle();

  // Pressed twice, because the first press could still work and leave the button locked for the
  // second.
  for (int press = 0; press < 2; ++press) {
    Tap("SpinButton");
    Wait("@NoMoneyPopupView");
    PlayUntilIdle();
  }
}

TEST_F(SpinLoop, LeavingAtAnyStageIsSafe) {
  // Each entry pairs a name for the trace with the steps that lead from the tap to the moment of
  // leaving. Whatever that moment is, the panel has to meet the backend's balance afterwards.
  const std::pair<const char*, std::function<void()>> stages[] = {
      {"before the request", [] {}},
      {"before the reply",
       [&] {
         Backend(R"({"delay": {"path": "slot/spin", "ms": 2000}})");
         Step(200ms);
       }},
      {"rolling", [&] { Step(500ms); }},
      {"stopping",
       [&] { WaitUntil([&] { return IsAnyReelRolling() && !Machine()->MachineReelViews()[0]->IsRolling(); }); }},
      {"lines",
       [&] {
         Step(500ms);
         WaitForReels();
         Step(200ms);
       }},
      {"counting",
       [&] {
         Step(500ms);
         // `shown` keeps the coins from the moment the wait begins, so the first change on the
         // panel ends it, in the middle of the counting.
         WaitUntil([&, shown = ShownCoins()] { return ShownCoins() != shown; });
       }},
      {"line by line",
       [&] {
         Step(500ms);
         WaitForIdle();
       }},
  };
  for (const auto& [name, reach] : stages) {
    SCOPED_TRACE(name);
    OpenSlot("Denkaro");
    Backend(R"({"player": {"xp": 0}, "force": {"spin": "win"}})");
    Tap("SpinButton");
    reach();
    LeaveSlot();
    WaitForBalance();
    // A slot left before its request went out may not have used its forced win or its delay, and
    // the next stage must not inherit them.
    Backend(R"({"clearFaults": true, "force": {"spin": null}})");
  }
}

TEST_F(SpinLoop, AnticipationIsPlannedByCountOrByRun) {
  using Reels = std::vector<int>;
  struct Case {
    const char* slot;
    const char* icons;  // on each reel
    Reels longer;
    Reels withEffect;  // for a run
  };
  // Lumivar goes by count: from the second icon on, the reels still to come roll longer. In
  // "10110" the second falls on reel 2, so 3 and 4 are longer; "20000" has both on reel 0, so 1 to
  // 4 are; in "10001" it falls on the last reel, and none is left.
  const Case cases[] = {
      {"Lumivar", "10110", {3, 4}},
      {"Lumivar", "20000", {1, 2, 3, 4}},
      {"Lumivar", "10001", {}},
      {"Denkaro", "11001", {2, 3, 4}, {2}},
      {"Denkaro", "11100", {2, 3, 4}, {2, 3}},
      {"Denkaro", "20111", {}},
      {"Denkaro", "11111", {2, 3, 4}, {2, 3, 4}},
  };
  std::string open;
  for (const auto& [name, icons, longer, withEffect] : cases) {
    SCOPED_TRACE(icons);
    // `exchange` stores the new name and gives back the old one, so a slot is opened only when it
    // differs from that of the case before.
    if (std::exchange(open, name) != name) OpenSlot(name);
    const auto module = Resolve<Container>("SlotModule");
    // Holds for this round of the loop only, and is in place before the processors are resolved
    // and set up.
    const ScopeExit binding = module->BindTemporarily<slot::SlotIdentificationsData>(
        Make<slot::SlotIdentificationsData>(), slot::kSlotIdentificationsId);
    const auto processors = module->Resolve<slot::ISpinProcessorsProvider>();
    processors->InitProcessors();

    slot::Grid screen;
    for (const char count : std::string_view(icons)) {
      // One list for each reel, unlike `Rows`: as many "freeSpin" icons as the digit says, filled
      // up to three with "5". A '2' gives freeSpin, freeSpin, 5.
      screen.emplace_back(count - '0', "freeSpin").resize(3, "5");
    }
    const auto entity = Make<slot::SlotViewEntity>();
    entity->MachineViewEntity = slot::MachineViewEntity::FromGrid(screen);
    entity->FreeSpinsViewEntity = Make<slot::FreeSpinsViewEntity>();
    const auto& planner = processors->SpinProcessors();
    // Searches from the back, so it finds the last step available for this entity, and only that
    // one is run. At least one step has to be available.
    const auto last =
        std::find_if(planner.rbegin(), planner.rend(), [&](auto& step) { return step->IsAvailable(*entity); });
    Await((*last)->Process(entity, {}));

    EXPECT_EQ(entity->AnticipationViewEntity->AnticipationReelIds, longer);
    // Denkaro goes by the run from the first reel. "11001" runs over reels 0 and 1, so 2 to 4 roll
    // longer, but only 2 has the effect, as the run breaks there; "11100" carries it on to 3.
    // "20111" breaks at reel 1 and gets nothing, although it has five icons.
    if (open == "Denkaro") EXPECT_EQ(entity->AnticipationViewEntity->AvailableAnimationReelIds, withEffect);
  }
}

}  // namespace
}  // namespace journeys
