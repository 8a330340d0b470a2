// The routes between the modules, each feature module stood in for by a server that records what it is asked.

#include "contracts/bonusgames/messages.h"
#include "contracts/dailybonus/messages.h"
#include "contracts/inapp/messages.h"
#include "contracts/lobby/messages.h"
#include "contracts/missions/messages.h"
#include "contracts/newlevel/messages.h"
#include "contracts/offers/messages.h"
#include "contracts/piggybank/messages.h"
#include "contracts/puzzle/messages.h"
#include "contracts/rateus/messages.h"
#include "contracts/routes/messaging_module.h"
#include "contracts/settings/messages.h"
#include "contracts/shop/messages.h"
#include "contracts/slot/messages.h"
#include "contracts/timebonuses/messages.h"
#include "contracts/welcomebonus/messages.h"
#include "contracts/wheels/messages.h"
#include "core/panels/top_panel_messages.h"
#include "core/panels/widget_messages.h"
#include "core/popups/open_popup_requests.h"
#include "core/providers/debug_provider.h"
#include "core/records/user_data.h"
#include "core/startup/open_main_scene_request.h"
#include "core/storage/session_storage.h"
#include "core/triggers/triggers.h"
#include "tests/support/framework_fixture.h"

namespace contracts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the error lines in the order they were written and drops other levels, so a test can
// compare the whole list.
struct ErrorList : IAppDebugProvider {
  void Init() override {}
  void Write(LogLevel level, std::string_view line) override {
    if (level == LogLevel::Error) errors.emplace_back(line);
  }
  std::vector<std::string> errors;
};

// Installs the real routes on a real bus, with the feature modules replaced by handlers that the
// tests register. A test fires the request a module would send, then checks what reached the
// handlers and what came back. Messages are declared before the installer and the subscription use
// the bus.
struct RoutesTest : FrameworkTest {
  RoutesTest() {
    SignalBus& bus = *container->Resolve<SignalBus>();
    for (const auto declare :
         {DeclareBonusGamesMessages, DeclareDailyBonusMessages, DeclareInAppMessagingMessages, DeclareLobbyMessages,
          DeclareMissionsMessages, DeclareNewLevelMessages, DeclareSpecialOfferMessages, DeclarePiggyBankMessages,
          DeclareMinigamesMessages, DeclareRateUsMessages, DeclareSettingsMessages, DeclareShopMessages,
          DeclareSlotMessages, DeclareTimeBonusMessages, DeclareWelcomeBonusMessages, DeclareWheelMessages}) {
      declare(bus);
    }
    // The messages that belong to the core rather than to one feature module, which the functions
    // above leave out.
    bus.Declare<OnSessionStorageChangedSignal, OnTriggerFiredSignal, OpenPopupForceRequest, OpenPopupQueueRequest,
                TopPanelButtonPressedRequest, GetExternalUIForTopPanelRequest, GetExternalWidgetRequest,
                GetExternalWidgetConfigRequest, OpenMainSceneRequest>();
    container->BindInstance<IAppDebugProvider>(debug);
    container->Install<MessagingModuleInstaller>();
    eventBus->Subscribe<OnTriggerFiredSignal>(
        servers.get(), [this](const OnTriggerFiredSignal& signal) { triggers.push_back(signal.Model); });
  }

  /// Answers every such request with `answer`, and keeps each request.
  template <class Request>
  Ref<std::vector<Request>> Serve(typename Request::Response answer = {}) {
    // The handler and the test share this list, so the test sees requests that arrive after Serve
    // returned. The answer, however, is copied into the handler here; a test that changes its
    // answer later registers its own handler over a shared response.
    auto heard = Make<std::vector<Request>>();
    eventBus->Serve<Request>(servers.get(), [heard, answer](const Request& request) {
      heard->push_back(request);
      return answer;
    });
    return heard;
  }

  /// Keeps each request, and leaves the test to answer it.
  template <class Request>
  Ref<std::vector<Request>> Hold() {
    // The stored copy still carries the request's callback. The sender's task stays open until the
    // test calls it, which makes the order of steps around the answer visible.
    auto heard = Make<std::vector<Request>>();
    eventBus->Subscribe<Request>(servers.get(), [heard](const Request& request) { heard->push_back(request); });
    return heard;
  }

  // Stores a copy, so later edits to the test's own object have no effect until it is stored
  // again.
  void Store(const UserDataDto& user) {
    container->Resolve<ISessionStorage<UserDataDto>>()->UpdateStorage(Make<const UserDataDto>(user));
  }

  Ref<ErrorList> debug = Make<ErrorList>();
  // Has no behaviour; it is the owner under which the tests register their handlers and
  // subscriptions.
  Ref<Object> servers = Make<Object>();
  std::vector<Ref<const TriggerBase>> triggers;
};

// Keeps the order of the entries, so a comparison checks their sequence as well as their presence.
std::vector<std::string> Ids(const std::vector<LobbyExternalButtonDto>& entries) {
  std::vector<std::string> ids;
  for (const LobbyExternalButtonDto& entry : entries) ids.push_back(entry.buttonId);
  return ids;
}

TEST_F(RoutesTest, TheLobbysDataListsThePuzzleThenTheOfferThenTheMessagesAndSkipsWhatIsOff) {
  UserDataDto user;
  HourlyCoinsDto& hourly = user.freeCoins.hourly;
  hourly.isAvailable = true;
  // 1099511627781 does not fit into 32 bits, so a route that narrowed the time on its way would
  // fail the check below.
  hourly.availableAt = (1ull << 40) + 5;
  hourly.nextPrizeNumber = 3;
  hourly.type = "coin";
  Store(user);
  const auto puzzle = Serve<GetMinigamesConfigRequest>({.IsMinigameAvailable = true,
                                                        .LobbyButton = {{1, 5, "minigames_lobby_button"}},
                                                        .BannerButton = {{0, 5, "puzzle_banner"}}});
  Serve<GetSpecialOfferConfigRequest>({.IsAvailable = true,
                                       .LobbyButton = {{3, 10, "special_offer_lobby_button"}},
                                       .BannerButton = {{0, 10, "special_offer_banner"}}});
  // The handler copies this shared response anew for every request, so switching IsAvailable off
  // further down changes the next answer without a second handler.
  const auto inApp = Make<GetInAppMessagesConfigResponse>(
      GetInAppMessagesConfigResponse{.IsAvailable = true, .BannerButtons = {{1, 2, "spring"}, {2, 2, "autumn"}}});
  eventBus->Serve<GetInAppMessagesConfigRequest>(servers.get(), [inApp] { return *inApp; });

  const auto lobby = Finish(eventBus->FireAsync(GetLobbyDataRequest{}));
  // The sequence follows the modules and not the second number of each entry: those run 5, 10, 2,
  // 2 here, neither rising nor falling.
  EXPECT_THAT(Ids(lobby.LobbyBannersDto), ElementsAre("puzzle_banner", "special_offer_banner", "spring", "autumn"));
  EXPECT_THAT(Ids(lobby.LobbyButtonsDto), ElementsAre("minigames_lobby_button", "special_offer_lobby_button"));
  // An entry keeps the index its module gave it: "autumn" stands at position 3 and still says 2.
  EXPECT_EQ(lobby.LobbyBannersDto[3].index, 2);
  EXPECT_TRUE(lobby.IsHourlyBonusAvailable);
  EXPECT_EQ(lobby.HourlyBonusAvailableAt, (1ull << 40) + 5);
  EXPECT_EQ(lobby.HourlyBonusNextPrizeNumber, 3);
  EXPECT_EQ(lobby.HourlyBonusType, "coin");
  // One config request fills both the puzzle's banner and its button.
  EXPECT_EQ(puzzle->size(), 1u);

  // What is off offers nothing, whatever it carries.
  inApp->IsAvailable = false;
  const auto quiet = Finish(eventBus->FireAsync(GetLobbyDataRequest{}));
  EXPECT_THAT(Ids(quiet.LobbyBannersDto), ElementsAre("puzzle_banner", "special_offer_banner"));
}

TEST_F(RoutesTest, ALobbyObjectIsAskedOfTheModuleThatOwnsItsIdWithTheLobbysToken) {
  const Handle<Node> daily = tree->CreateNode("Daily");
  const Handle<Node> banner = tree->CreateNode("Banner");
  const auto dailyAsked = Serve<GetDailyBonusButtonRequest>({.button = daily});
  const auto offerAsked = Serve<GetSpecialOfferBannerRequest>({.banner = banner});
  // Registered without an answer, so they reply with an empty response, which holds no object.
  const auto messagesAsked = Serve<GetInAppMessagesBannerRequest>();
  const auto missionsAsked = Serve<GetMissionsButtonRequest>();
  const CancellationSource lobbyToken;

  const auto Ask = [&](std::string id) {
    return Finish(
               eventBus->FireAsync(GetExternalButtonRequest{.CancellationToken = lobbyToken.Token(), .ButtonId = id}))
        .InstantiatedObject;
  };
  EXPECT_EQ(Ask("daily_bonus_lobby_button"), daily);
  EXPECT_EQ(Ask("special_offer_banner"), banner);
  EXPECT_FALSE(Ask("missions_lobby_button"));  // a module that offers none
  // Ids are compared with their case. The capital makes this an id that no other module owns, and
  // such ids go to the in-app messages module, as "dummy_lobby_button" does.
  EXPECT_FALSE(Ask("Daily_bonus_lobby_button"));
  EXPECT_FALSE(Ask("dummy_lobby_button"));

  EXPECT_EQ(dailyAsked->size(), 1u);
  EXPECT_EQ(offerAsked->size(), 1u);
  EXPECT_EQ(missionsAsked->size(), 1u);
  ASSERT_EQ(messagesAsked->size(), 2u);
  EXPECT_EQ((*messagesAsked)[0].ButtonId, "Daily_bonus_lobby_button");
  EXPECT_EQ((*messagesAsked)[1].ButtonId, "dummy_lobby_button");
  // Cancelled only after the requests were answered. The recorded copies still see it, which
  // proves that the routes passed the lobby's own token along and not a fresh one.
  lobbyToken.Cancel();
  EXPECT_TRUE((*dailyAsked)[0].CancellationToken.IsCancelled());
  EXPECT_TRUE((*messagesAsked)[0].CancellationToken.IsCancelled());
}

TEST_F(RoutesTest, TheLobbysButtonsOpenTheShopTheBonusesOrNothing) {
  const auto shops = Serve<PaymentPopupShouldBeOpenRequest>();
  const auto hourly = Serve<CollectHourlyBonusRequest>();
  const auto daily = Serve<DailyBonusPopupShouldBeOpenRequest>();
  for (const auto type :
       {LobbyButtonTypes::Shop, LobbyButtonTypes::Promotion, LobbyButtonTypes::TimeBonus, LobbyButtonTypes::Missions,
        LobbyButtonTypes::SpecialOffers, LobbyButtonTypes::Bonuses, LobbyButtonTypes::SpinWin}) {
    // No frame runs between the press and the check, so a button must complete at once, even one
    // that leads nowhere.
    EXPECT_TRUE(eventBus->FireAsync(LobbyButtonPressedRequest{.ButtonType = type}).IsDone());
  }
  // Seven presses reach these servers four times: two shop requests, told apart by their place,
  // one hourly collect and one daily popup.
  ASSERT_EQ(shops->size(), 2u);
  EXPECT_EQ((*shops)[0].Place, "buy_coins");
  EXPECT_EQ((*shops)[1].Place, "sale");
  EXPECT_EQ(hourly->size(), 1u);
  EXPECT_EQ(daily->size(), 1u);
}

TEST_F(RoutesTest, BackLoadsTheLobbyFirstAndThenFiresBothTriggers) {
  // Held rather than served, so that the test can look at the moment between the request for the
  // lobby and its answer.
  const auto lobbies = Hold<LoadLobbyModuleRequest>();
  const auto piggyBanks = Serve<PiggyBankPopupShouldBeOpenRequest>();
  // The slot's id comes from the session storage, not from the button request, so it has to be
  // stored before Back is pressed.
  container->Resolve<ISessionStorage<SessionUserState>>()->UpdateStorage(
      Make<const SessionUserState>(SessionUserState{.LastOpenedSlotId = "slot-7"}));

  const auto back = eventBus->FireAsync(
      TopPanelButtonPressedRequest{.ButtonType = TopPanelButtonTypes::Back, .ScreenName = "Lumivar"});
  ASSERT_EQ(lobbies->size(), 1u);
  EXPECT_EQ((*lobbies)[0].LoadFromModuleName, "Lumivar");
  // No trigger may fire while the lobby is still loading; both follow once the callback reports it
  // done.
  EXPECT_THAT(triggers, IsEmpty());
  (*lobbies)[0].Callback(DummyResponse{});
  EXPECT_TRUE(back.IsDone());
  ASSERT_EQ(triggers.size(), 2u);
  // The order is fixed: the return to the lobby is told first, then the closing of the slot with
  // the stored "slot-7".
  EXPECT_EQ(triggers[0]->GetTriggerType(), TriggerType::BackToLobby);
  const auto slotClose = std::dynamic_pointer_cast<const TriggerOnSlotClose>(triggers[1]);
  ASSERT_TRUE(slotClose);
  EXPECT_EQ(slotClose->SlotId, "slot-7");

  EXPECT_TRUE(eventBus->FireAsync(TopPanelButtonPressedRequest{.ButtonType = TopPanelButtonTypes::PiggyBank}).IsDone());
  ASSERT_EQ(piggyBanks->size(), 1u);
  EXPECT_EQ((*piggyBanks)[0].Place, "lobby");
  // A button type given as a bare number still completes, and the lobby count below stays at the
  // one load from before.
  EXPECT_TRUE(eventBus->FireAsync(TopPanelButtonPressedRequest{.ButtonType = TopPanelButtonTypes{9}}).IsDone());
  EXPECT_EQ(lobbies->size(), 1u);
}

TEST_F(RoutesTest, ThePuzzlesWidgetIsOfferedEverywhereWhileItRunsAndOnlyItsIdIsAskedFor) {
  const auto config = Make<GetMinigamesConfigResponse>();
  // Reads the shared config at each request, so the same route can be asked before and after the
  // puzzle is switched on.
  eventBus->Serve<GetMinigamesConfigRequest>(servers.get(), [config] { return *config; });
  const auto widgets = Serve<GetMinigamesWidgetRequest>();

  const auto List = [&](std::string place) {
    return Finish(eventBus->FireAsync(GetExternalWidgetConfigRequest{.Place = place})).Widgets;
  };
  // A fresh config counts as not available, so the widget list is empty rather than missing.
  EXPECT_THAT(List("slot"), IsEmpty());
  config->IsMinigameAvailable = true;
  for (const std::string place : {"slot", "lobby"}) {
    const auto listed = List(place);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].widgetId, "puzzle_slot_widget");
    EXPECT_EQ(listed[0].priority, 0);
    EXPECT_EQ(listed[0].anchor, WidgetAnchor::Right);
  }

  // The capital letter makes it another id. The request completes without reaching the puzzle
  // module, so a caller is not left waiting for a widget nobody owns.
  EXPECT_TRUE(
      eventBus->FireAsync(GetExternalWidgetRequest{.Place = "slot", .WidgetId = "Puzzle_slot_widget"}).IsDone());
  EXPECT_THAT(*widgets, IsEmpty());
  Finish(eventBus->FireAsync(GetExternalWidgetRequest{.Place = "slot", .WidgetId = "puzzle_slot_widget"}));
  ASSERT_EQ(widgets->size(), 1u);
  EXPECT_EQ((*widgets)[0].Place, "slot");
}

TEST_F(RoutesTest, ALevelUpNamesOnlyItsFirstNewSlotAndOnlyIfThePlayerHasIt) {
  UserDataDto user;
  user.level.level = 12;
  // The id "m" is there twice, so that the check of the name shows which entry wins: the first,
  // "Mirrabel".
  user.games.games = {GameDto{.id = "b", .name = "Brimaset"}, GameDto{.id = "m", .name = "Mirrabel"},
                      GameDto{.id = "m", .name = "Second"}};
  Store(user);
  const auto popups = Serve<LevelUpPopupShouldBeOpenRequest>();

  // Fires one level-up and returns the entity of the newest popup request. The request carries the
  // bonus and the new slots; the level, 12, is filled in from the stored user.
  const auto LevelUp = [&](std::vector<std::string> newSlots) {
    ShowLevelUpPopupRequest request;
    request.Bonus = 1500;
    request.NewSlots = std::move(newSlots);
    EXPECT_TRUE(eventBus->FireAsync(request).IsDone());
    return popups->back().Entity;
  };
  const LevelUpEntity opened = LevelUp({"m", "b"});
  EXPECT_EQ(opened.Level, 12);
  EXPECT_EQ(opened.Bonus, 1500u);
  EXPECT_EQ(opened.NewSlotId, "m");
  EXPECT_EQ(opened.NewSlotName, "Mirrabel");
  // The second list begins with an id the player does not have. The route does not move on to "b",
  // although that slot is stored, and leaves both fields empty.
  for (const auto& none : {std::vector<std::string>{}, std::vector<std::string>{"unknown", "b"}}) {
    const LevelUpEntity plain = LevelUp(none);
    EXPECT_EQ(plain.NewSlotId, "");
    EXPECT_EQ(plain.NewSlotName, "");
  }
}

TEST_F(RoutesTest, TheBonusGameIsAnsweredWithItsPrizesOrWithNoneWhenItFails) {
  const Rewards won{Make<CoinsReward>(400)};
  std::vector<std::string> games;
  eventBus->Subscribe<ShowBonusGameRequest>(servers.get(), [&](const ShowBonusGameRequest& request) {
    games.push_back(request.BonusGameContext.BonusGameId);
    // Fails on the second game alone. The id is recorded before the throw, so the list of games
    // shows that both were attempted.
    if (games.size() == 2) throw std::runtime_error("Bonus game skin not found " + games.back());
    request.Callback(BonusGameRewardResponse{won});
  });

  const auto paid = Finish(eventBus->FireAsync(OpenBonusGameAndWaitRequest{.GameId = "slot-3"}));
  EXPECT_EQ(paid.Rewards, won);  // the same prizes, not copies
  const auto failed = Finish(eventBus->FireAsync(OpenBonusGameAndWaitRequest{.GameId = "slot-9"}));
  // The waiting caller gets an empty list and not the exception, whose text goes to the error log
  // instead. A failed game thus cannot leave its caller hanging.
  EXPECT_THAT(failed.Rewards, IsEmpty());
  EXPECT_THAT(games, ElementsAre("slot-3", "slot-9"));
  EXPECT_THAT(debug->errors, ElementsAre("Bonus game skin not found slot-9"));
}

TEST_F(RoutesTest, AMessageOpensTheFirstStoredSlotWithItsIdAndNothingForAnUnknownOne) {
  UserDataDto user;
  user.games.games = {GameDto{.id = "t", .name = "Tarnel"}, GameDto{.id = "t", .name = "Other"}};
  Store(user);
  std::vector<SlotIdentificationsData> opened;
  eventBus->Subscribe<OnSlotShouldBeOpenSignal>(
      servers.get(), [&](const OnSlotShouldBeOpenSignal& signal) { opened.push_back(signal.Model); });

  // The stored id is a lower-case "t", so this signal opens nothing and the one below opens one
  // slot. Of the two entries with that id the first gives the name, "Tarnel".
  eventBus->Fire(OpenSlotSignal{.SlotId = "T"});
  eventBus->Fire(OpenSlotSignal{.SlotId = "t"});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].SlotId, "t");
  EXPECT_EQ(opened[0].SlotName, "Tarnel");
}

TEST_F(RoutesTest, OnlyAChangeOfTheUserDataInTheLobbyRefreshesIt) {
  int refreshes = 0;
  eventBus->Subscribe<OnRefreshLobbySignal>(servers.get(), [&] { ++refreshes; });
  UserDataDto user;
  user.level.level = 2;
  Store(user);  // the empty scene is no lobby
  Finish(tree->ReplaceScene(kLobbySceneName));
  // Changes another storage while the lobby is open. The count must stay at 0, so a storage change
  // alone is not enough: it has to be the user data.
  container->Resolve<ISessionStorage<SessionUserState>>()->UpdateStorage(
      Make<const SessionUserState>(SessionUserState{.LastOpenedSlotId = "x"}));
  EXPECT_EQ(refreshes, 0);
  user.level.level = 3;
  // The same kind of change as before the scene switch, now inside the lobby, is the first to
  // count.
  Store(user);
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace contracts
