/*
 * Plays whole bonus games against a test backend, from the filled bar or a direct request to the
 * paid reward. A test first tells the backend what to force, delay, fail or rewrite, then enters
 * through a slot or asks over the event bus as a slot would, and finally compares rewards, balance
 * and sent requests. The prize is the bar's value times a multiplier. Besides the normal course,
 * the tests cover failed and altered replies, absent popups and leaving the scene mid-game, and in
 * several of them the counts of loaded assets or running tasks must come back to where they were.
 */
#include "bonusgames/pick/pick_multiplier_views.h"
#include "bonusgames/pick/pick_views.h"
#include "bonusgames/wheel/wheel_views.h"
#include "contracts/bonusgames/messages.h"
#include "contracts/lobby/messages.h"
#include "core/sound/sound.h"
#include "core/storage/session_storage.h"
#include "platform/text/format.h"
#include "tests/journeys/damaged_assets.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using namespace bonusgames;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::SizeIs;

constexpr char kPick[] = "bonus-game/pick";
constexpr char kGetWheel[] = "bonus-game/get-wheel";
constexpr char kSpinWheel[] = "bonus-game/spin-wheel";
// With this value a multiplier of 8 pays 80,000, which is how the expected amounts below are
// derived.
constexpr uint64_t kBarValue = 10'000;

class BonusGames : public SlotJourney {
 protected:
  BonusGames() { Backend(R"({"player": {"level": 12}})"); }

  void FillBar(const std::string& slot) {
    Control(Json::Object({{"bonusGames", Json::Object({{"fill", slot}, {"value", kBarValue}})}}));
  }

  /// The slot opens its game at once.
  void EnterWithFullBar(const std::string& slot) {
    FillBar(slot);
    StartInLobby();
    RequestSlot(slot);
    WaitForScene("SlotScene");
  }

  // The slot has to be in the user data, since the search result is used without a check. The user
  // data must be loaded as well, so the app has to be started before this is called.
  std::string IdOf(const std::string& slot) {
    const auto user = Resolve<ISessionStorage<UserDataDto>>()->DataOrEmpty();
    return std::ranges::find(user->games.games, slot, &GameDto::name)->id;
  }

  /// As a slot does, from wherever the player is.
  Task<BonusGameRewardResponse> Ask(const std::string& slot) {
    FillBar(slot);
    StartInLobby();
    // The task completes with the game's rewards, so a test can play on and look at the answer
    // later.
    return Resolve<IEventBus>()->FireAsync(ShowBonusGameRequest{.BonusGameContext = {IdOf(slot)}});
  }

  uint64_t CoinsOf(const Task<BonusGameRewardResponse>& game) { return SumCoins(Await(game).Rewards); }

  // The first argument names the kind of fault and the details its settings; the path is added
  // here. After a "fail" the next request to the same path goes through, which the tests that play
  // on after an error rely on.
  void Spoil(const char* how, const char* path, std::string_view details) {
    Json fault = Json::Parse(details);
    fault.Set("path", path);
    Control(Json::Object({{how, fault}}));
  }

  // Keep the returned guard in a variable: the asset is missing for as long as the guard lives.
  // The error this causes is registered as expected here, so callers need not do it.
  ScopeExit Without(std::string keyEnding) {
    ExpectError(DamagedAssets::kError);
    return DamagedAssets::In(Resolve<Container>("BonusGamesGlobalInstaller"), std::move(keyEnding));
  }

  void PassIntro() { Tap("@SpinTheWheelIntroView/Frame/Ok"); }
  void WaitForChoice() { WaitTappable("@SpinTheWheelView/Frame/Blue"); }

  /// The pictures that the items show under that name, by their keys.
  std::vector<std::string> Opened(const std::string& name) {
    std::vector<std::string> keys;
    for (const auto& node : FindAll("@PickableMultiplierItemViewComponent/" + name)) {
      keys.push_back(node->GetComponent<ui::Image>()->GetSprite()->GetKey());
    }
    return keys;
  }

  /// Its index among the wheel's sectors.
  size_t SectorUnderPointer() {
    const Vec2 pointer = Find("@SpinTheWheelView/Frame/Wheel/Pointer")->GetWorldPosition();
    const auto rewards = FindAll("@SpinTheWheelSectorView/Reward");
    // The pointer sits at the top of the wheel, so the reward with the greatest height is the one
    // under it. The check on x makes sure that the wheel rests centred on the sector and not
    // between two.
    const auto nearest = std::ranges::max_element(rewards, {}, [](const auto& r) { return r->GetWorldPosition().y; });
    EXPECT_NEAR((*nearest)->GetWorldPosition().x, pointer.x, 0.01);
    return nearest - rewards.begin();
  }

  void GoToLobby() {
    Resolve<IEventBus>()->Fire(LoadLobbyModuleRequest{.LoadFromModuleName = "Slot"});
    WaitForScene("LobbyScene");
  }
};

TEST_F(BonusGames, EverySkinPaysItsSlotAndGivesBackWhatItLoaded) {
  std::optional<Json> loads;
  for (const char* slot :
       {"Lumivar", "Vorsica", "Sarvendi-kelmo", "Brimaset", "Mirrabel", "Tarnel", "Denkaro", "Ostrilune"}) {
    SCOPED_TRACE(slot);
    const auto game = Ask(slot);
    // The balance is read before the game is played, so the difference afterwards is exactly what
    // the game paid.
    const uint64_t coins = BackendCoins();
    PlayBonusGame();
    EXPECT_GE(CoinsOf(game), kBarValue);
    EXPECT_EQ(CoinsOf(game), BackendCoins() - coins);
    // The first game sets the mark after it has ended. A later skin that kept an asset would raise
    // the count above it.
    if (!loads) loads = Stats()["assetLoads"];
    EXPECT_EQ(Stats()["assetLoads"], *loads);
    EXPECT_EQ(Resolve<IFXManager>()->GetClipByNameDuration("BonusOpen"), 0);
  }
  // For this slot the request throws straight out of Fire, rather than ending with an unpaid
  // answer.
  EXPECT_THROW(Resolve<IEventBus>()->Fire(ShowBonusGameRequest{.BonusGameContext = {IdOf("Orvandel")}}),
               std::runtime_error);
}

TEST_F(BonusGames, APickIsSentOnceAndPaidWhenItsPrizeIsCollected) {
  OpenSlot("Vorsica");
  Backend(R"({"force": {"bonusMultiplier": 3}})");
  // The slow reply keeps the first pick open while the second tap and the Hide below arrive;
  // neither may have an effect.
  Spoil("delay", kPick, R"({"ms": 1000})");
  Spin("fullBar");
  Tap("Item2");
  const uint64_t shown = ShownCoins();
  TapNow("Item5");
  View<PickBonusGameView>()->Hide();
  EXPECT_TRUE(IsVisible("Item2/Win"));
  EXPECT_FALSE(IsVisible("Item5/Win"));

  const SentRequest pick = WaitForRequest(kPick);
  EXPECT_EQ(pick.body["subGamePublicId"], IdOf("Vorsica"));
  const uint64_t win = pick.Reply()["data"]["actionData"]["winAmount"].AsUInt64();
  WaitForText("@PickBonusGameWinView/Frame/Amount", Format("{0:n0}", win));
  WaitTappable("@PickBonusGameWinView/Frame/Ok");
  EXPECT_TRUE(IsVisible("@PickBonusGameView"));
  EXPECT_TRUE(Resolve<IMusicManager>()->IsClipPlaying("BonusMusic"));
  // The backend has already decided the win, but the panel keeps its old amount until the prize is
  // collected.
  EXPECT_EQ(ShownCoins(), shown);

  TapNow("@PickBonusGameWinView/Frame/Ok");
  WaitForIdle();
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), shown + win);
  EXPECT_THAT(Requests(kPick), SizeIs(1));
  EXPECT_THAT(SoundsPlayed(), Contains(testing::EndsWith("BonusOpen")));
  EXPECT_TRUE(Resolve<IMusicManager>()->IsClipPlaying("base_game_music"));
}

TEST_F(BonusGames, TheMultipliersOpenInTwoStepsBeforeThePrize) {
  Backend(R"({"force": {"bonusMultiplier": 8}})");
  EnterWithFullBar("Ostrilune");
  WaitForText("Stake/Amount", "10,000");
  Tap("Item4");
  Wait("Item4/Win");
  const double opened = Time();
  EXPECT_THAT(Opened("Win"), ElementsAre("OstriluneModule/BonusMultiplier8"));
  // Hiding the view between the two steps must not cut the game short; the timings below run on
  // from the opening.
  View<PickMultiplierBonusGameView>()->Hide();

  Wait("Item0/Missed");
  // The first step shows the picked item, and the others follow 2.3 s later. The win popup comes
  // 6.3 s after the pick, so the missed items stay in view for about 4 s.
  EXPECT_NEAR(Time() - opened, 2.3, 0.06);
  Step(500ms);
  const auto missed = Opened("Missed");
  // Five different pictures, none of them the one that was won: the missed items must not repeat a
  // multiplier.
  EXPECT_THAT(std::set(missed.begin(), missed.end()), SizeIs(5));
  EXPECT_THAT(missed, testing::Not(Contains("OstriluneModule/BonusMultiplier8")));

  WaitUntil([&] { return static_cast<bool>(Game().tree->FindComponent<PickMultiplierBonusWinView>()); });
  EXPECT_NEAR(Time() - opened, 6.3, 0.12);
  WaitForText("@PickMultiplierBonusWinView/Frame/Multiplier", "X8");
  EXPECT_EQ(Text("@PickMultiplierBonusWinView/Frame/Amount"), "80,000");
  PlayBonusGame();
  WaitForBalance();
}

TEST_F(BonusGames, TheWheelCollectsMultipliersAndCanBeResumed) {
  // The three forced sectors build up a total of 10, then 12, then 20, so the multipliers are
  // added and the last one brings 8.
  Backend(R"({"force": {"bonusSector": [4, 3, 6]}})");
  EnterWithFullBar("Denkaro");
  PassIntro();
  Tap("Frame/Blue");
  const double tapped = Time();
  // A second choice while the wheel turns must be ignored. The body of the request still says
  // blue, and the count further down stays at one.
  View<SpinTheWheelView>()->HandleSelectionClick("red");
  const SentRequest first = WaitForRequest(kSpinWheel);
  EXPECT_NEAR(first.time - tapped, 1.65, 0.06) << "a first turn and a steady one";
  EXPECT_EQ(first.body["color"], "blue");
  EXPECT_EQ(first.body["bonusGameId"], WaitForRequest(kGetWheel).Reply()["data"]["actionData"]["bonusGameId"]);

  Wait("Frame/Reward");
  const double stopped = Time();
  EXPECT_EQ(SectorUnderPointer(), 4u);
  WaitForText("Frame/Total", "X10");
  EXPECT_NEAR(Time() - stopped, 2, 0.06);
  WaitForChoice();
  EXPECT_NEAR(Time() - stopped, 3, 0.06);
  EXPECT_THAT(Requests(kSpinWheel), SizeIs(1));

  // Closing between two spins keeps the game open. The next spin of the slot leads back through
  // the intro to the same total of X10.
  Tap("@SpinTheWheelView/Frame/Close");
  WaitForBalance();
  Spin("loss");
  PassIntro();
  WaitForText("Frame/Total", "X10");
  Tap("Frame/Red");
  WaitForText("Frame/Total", "X12");
  EXPECT_EQ(SectorUnderPointer(), 3u);
  Tap("Frame/Red");
  // The bar's value is multiplied once, by the final total and not after each spin.
  WaitForText("Frame/Formula", "20 x 10,000 = 200,000");
  EXPECT_EQ(SectorUnderPointer(), 6u);
  PlayUntilIdle();
  WaitForBalance();
}

TEST_F(BonusGames, AFailedPickLeavesTheSlotPlayableAndComesAgain) {
  // One slot for each kind of pick view, as both must recover from the same failure.
  for (const char* slot : {"Brimaset", "Ostrilune"}) {
    SCOPED_TRACE(slot);
    ExpectError("Exception on request games-slots/bonus-game/pick");
    Spoil("fail", kPick, R"({"status": 500})");
    OpenSlot(slot);
    Spin("fullBar");
    Tap("Item0");
    WaitForIdle();
    WaitForBalance();

    // Read before the losing spin, so the prize is measured together with whatever that spin
    // changes.
    const uint64_t coins = BackendCoins();
    Spin("loss");
    PlayBonusGame();
    WaitForIdle();
    WaitForBalance();
    EXPECT_GT(BackendCoins(), coins);
  }
}

TEST_F(BonusGames, FailedWheelRequestsLeaveAWayOn) {
  ExpectError("Exception on request games-slots/bonus-game/");
  ExpectError("Exception on request for get bonus game state bonusGameId = ");
  ExpectError("Exception on request for select bonus game item");
  Spoil("fail", kGetWheel, R"({"status": 500})");
  EnterWithFullBar("Denkaro");
  // Without a wheel there is nothing to show: the game ends, and the slot must be playable for the
  // spin below.
  WaitForRequest(kGetWheel);
  WaitForBalance();
  EXPECT_FALSE(IsInBonusGame());

  Spoil("fail", kSpinWheel, R"({"status": 500})");
  Spin("loss");
  PassIntro();
  Tap("Frame/Red");
  const SentRequest failed = WaitForRequest(kSpinWheel);
  WaitForChoice();
  // The angle changes over 100 ms, so the wheel is still turning when the choice is offered again
  // after the failed spin.
  const float angle = Find("Wheel/Disc")->GetRotation();
  Step(100ms);
  EXPECT_NE(Find("Wheel/Disc")->GetRotation(), angle);

  PlayUntilIdle();
  // The repeated spin belongs to the same game as the failed one; a new id would mean that the
  // progress was lost.
  EXPECT_EQ(Requests(kSpinWheel).back().body["bonusGameId"], failed.body["bonusGameId"]);
  WaitForBalance();
}

TEST_F(BonusGames, SpoiltRepliesEndTheGameWithWhatTheyPay) {
  struct Case {
    const char* slot;
    const char* path;
    const char* rewrite;
    // Empty means that the single reward is null. That differs from 0, which is a reward with
    // nothing in it.
    std::optional<uint64_t> coins;
    const char* error = nullptr;
  };
  // Replies that are refused or lack what the game needs end unpaid. Where only the display
  // suffers, as with multiplier 77 or sector 8000, the error is reported and 2 * 10,000 is still
  // paid.
  const Case cases[] = {
      {"Tarnel", kPick, R"({"set": {"data.actionData.errors": ["refused"]}})", std::nullopt, "refused"},
      {"Tarnel", kPick, R"({"remove": ["data.actionData.errors"]})", std::nullopt, "no list of errors"},
      {"Tarnel", kPick, R"({"set": {"data.actionData.winAmount": 0}})", 0},
      {"Tarnel", kPick, R"({"remove": ["data.userData"]})", 2 * kBarValue},
      {"Ostrilune", kPick, R"({"set": {"data.actionData.multiplier": 77}})", 2 * kBarValue, "multiplier 77"},
      {"Denkaro", kGetWheel, R"({"remove": ["data.actionData.bonusGameStatus"]})", std::nullopt, "bonusGameStatus"},
      {"Denkaro", kSpinWheel, R"({"set": {"data.actionData.sectorOffset": 8000}})", 2 * kBarValue, "no sector 8000"},
      {"Denkaro", kSpinWheel, R"({"set": {"data.actionData.totalMultiplier": 0}})", 2 * kBarValue}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.rewrite);
    // A case without an error text must run through without reporting one.
    if (each.error) ExpectError(each.error);
    Backend(R"({"force": {"bonusMultiplier": 2, "bonusSector": 3}})");
    Spoil("rewrite", each.path, each.rewrite);
    const auto game = Ask(each.slot);
    PlayUntil([&] { return game.IsDone(); }, 20s);
    const Rewards rewards = game.GetResult().Rewards;
    ASSERT_THAT(rewards, SizeIs(1));
    EXPECT_EQ(rewards[0] ? std::optional(rewards[0]->Amount()) : std::nullopt, each.coins);
    Step();
    EXPECT_FALSE(IsInBonusGame());
  }
}

TEST_F(BonusGames, AGameThatTheAppInfoDoesNotListEndsUnpaid) {
  ExpectError("Get url not found for ");
  // The rewrite is set up before Ask starts the app, so that the app receives the shortened list
  // when it loads its info.
  Spoil("rewrite", "get-app-info", R"({"set": {"data.actionData.backendApiInfo.bonusGameApiInfo": []}})");
  for (const char* slot : {"Lumivar", "Ostrilune", "Denkaro"}) {
    const auto game = Ask(slot);
    PlayUntil([&] { return game.IsDone(); }, 5s);
    EXPECT_THAT(game.GetResult().Rewards, ElementsAre(IsNull())) << slot;
  }
  EXPECT_THAT(Requests("bonus-game/"), IsEmpty());
}

TEST_F(BonusGames, AGameWhoseSlotTheUserDataLacksEndsUnpaid) {
  StartInLobby();
  // Taken while the slot is still listed. Ask cannot be used further down, because it looks the id
  // up in the user data.
  const std::string id = IdOf("Ostrilune");
  const auto storage = Resolve<ISessionStorage<UserDataDto>>();
  const auto user = Make<UserDataDto>(*storage->Data());
  std::erase_if(user->games.games, [&](const GameDto& game) { return game.id == id; });
  storage->UpdateStorage(user);
  Step(1s);
  const Json loads = Stats()["assetLoads"];

  ExpectError("The user data has no slot " + id);
  const auto game = Resolve<IEventBus>()->FireAsync(ShowBonusGameRequest{.BonusGameContext = {id}});
  EXPECT_THAT(Await(game).Rewards, ElementsAre(IsNull()));
  Step(1s);
  EXPECT_FALSE(IsInBonusGame());
  // The game is given up without leaving an asset loaded.
  EXPECT_EQ(Stats()["assetLoads"], loads);
}

TEST_F(BonusGames, AMissingPopupCostsNoCoinsThatWerePaid) {
  StartInLobby();
  {
    // The inner block ends this damage before the second part, which needs the main popup in order
    // to pick an item.
    const ScopeExit restore = Without("MainPopup");
    EXPECT_THAT(Await(Ask("Lumivar")).Rewards, ElementsAre(IsNull()));
  }
  const ScopeExit restore = Without("WinPopup");
  Backend(R"({"force": {"bonusMultiplier": 4}})");
  const auto game = Ask("Lumivar");
  Tap("Item7");
  // The pick was paid before the win popup turned out to be missing, so the full 4 * 10,000 is
  // reported and the view still closes.
  EXPECT_EQ(CoinsOf(game), 4 * kBarValue);
  WaitGone("@PickBonusGameView");
}

TEST_F(BonusGames, AWheelThatIsClosedWhileItsLastSpinIsOutStillPays) {
  Backend(R"({"force": {"bonusSector": 7}})");
  Spoil("delay", kSpinWheel, R"({"ms": 1000})");
  const auto game = Ask("Denkaro");
  PassIntro();
  Tap("Frame/Blue");
  // Hiding must wait until the request is out: before that there would be no spin to pay for. The
  // delay then keeps the reply away until the view is closed.
  WaitUntil([&] { return !Requests(kSpinWheel).empty(); });
  View<SpinTheWheelView>()->Hide();
  // The forced sector ends the game with a multiplier of 10, so 100,000 is due although nobody saw
  // the wheel stop.
  EXPECT_EQ(CoinsOf(game), 10 * kBarValue);
  EXPECT_FALSE(IsInBonusGame());
}

TEST_F(BonusGames, ASceneChangeEndsTheGameAndTheBalanceIsRight) {
  struct Case {
    const char* slot;
    std::vector<const char*> taps;
    // The journey leaves for the lobby as soon as this element shows up, which fixes the moment of
    // the interruption.
    const char* leaveAt;
    const char* slowPath = nullptr;
  };
  const Case cases[] = {{"Lumivar", {}, "Item0"},
                        {"Lumivar", {"Item0"}, "Item0/Win", kPick},
                        {"Lumivar", {"Item0"}, "@PickBonusGameWinView/Frame/Ok"},
                        {"Ostrilune", {"Item0"}, "Item0/Win"},
                        {"Denkaro", {}, "@SpinTheWheelIntroView"},
                        {"Denkaro", {"@SpinTheWheelIntroView/Frame/Ok", "Frame/Blue"}, "Frame/Reward"}};
  Backend(R"({"force": {"bonusSector": 1}})");
  std::optional<Json> tasks;
  for (const Case& each : cases) {
    SCOPED_TRACE(Format("{0} at {1}", each.slot, each.leaveAt));
    // The delay makes sure that the scene changes while the reply is still on its way.
    if (each.slowPath) Spoil("delay", each.slowPath, R"({"ms": 2500})");
    EnterWithFullBar(each.slot);
    for (const char* tap : each.taps) Tap(tap);
    Wait(each.leaveAt);
    GoToLobby();
    WaitForBalance();
    EXPECT_FALSE(IsInBonusGame());
    // The first case sets the number of running tasks; a game that left a task waiting after the
    // scene change would raise it in a later case.
    if (!tasks) tasks = Stats()["tasks"];
    EXPECT_EQ(Stats()["tasks"], *tasks);
  }
}

TEST_F(BonusGames, ASecondGameThatPaysAfterItsSlotWasLeftReachesTheNextPanel) {
  OpenSlot("Vorsica");
  Spin("fullBar");
  PlayBonusGame();
  WaitForIdle();

  // Set after the first game, so that the delay falls on the second pick.
  Spoil("delay", kPick, R"({"ms": 2500})");
  Spin("fullBar");
  Tap("Item0");
  GoToLobby();
  // The first game already sent one pick, so waiting for a single request would return at once.
  // The second reply arrives when the slot's panel is gone, and its coins must reach the lobby's.
  WaitForRequest(kPick, 2);
  WaitForBalance();
}

}  // namespace
}  // namespace journeys
