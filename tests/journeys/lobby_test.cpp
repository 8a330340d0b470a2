/*
 * Checks the lobby from its tiles, buttons and banners to its loading and its recovery from a
 * failed load. Some tests tap through the running game; others resolve or create the lobby's
 * services from its module and inspect the data they return. State is changed in two ways:
 * `Backend` changes what the server answers, while `EditUser` replaces the record that the client
 * has stored. The fixture's constructor sets the backend to quiet before a test body runs.
 */
#include "contracts/slot/messages.h"
#include "lobby/lobby_loading.h"
#include "platform/text/format.h"
#include "tests/journeys/journey.h"

namespace journeys {
namespace {

using namespace lobby;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kUserData[] = "get-user-data";

/// A lobby whose view does not load, once.
class BrokenLoader final : public ILobbyViewLoader {
 public:
  explicit BrokenLoader(Ref<ILobbyViewLoader> real) : real(std::move(real)) {}

  Task<Handle<ILobbyView>> LoadLobbyView(CancellationToken token) override {
    // The first call finds `broken` true, clears it and throws; the next ones reach the real
    // loader. This is what lets a second try succeed.
    if (std::exchange(broken, false)) throw std::runtime_error("The view is damaged");
    co_return co_await real->LoadLobbyView(token);
  }
  Task<> LoadScene(CancellationToken token) override { return real->LoadScene(token); }
  Task<MachineButtonViews> LoadMachineButton(size_t amount, CancellationToken token) override {
    return real->LoadMachineButton(amount, token);
  }
  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) override { return real->LoadSoundConfig(token); }
  Task<Ref<LobbyMachineConfig>> LoadMachineConfig(CancellationToken token) override {
    return real->LoadMachineConfig(token);
  }
  Task<Ref<Template>> LoadDummyButton(CancellationToken token) override { return real->LoadDummyButton(token); }
  void Dispose() override { real->Dispose(); }

 private:
  Ref<ILobbyViewLoader> real;
  bool broken = true;
};

class Lobby : public Journey {
 protected:
  Lobby() { Backend(R"({"quiet": true})"); }

  Ref<Container> Module() { return Resolve<Container>("LobbyModule"); }

  Task<DummyResponse> ComeBackFrom(std::string screenName) {
    return Resolve<IEventBus>()->FireAsync(LoadLobbyModuleRequest{.LoadFromModuleName = std::move(screenName)});
  }

  /// Changes the stored user data, as any reply may.
  void EditUser(const std::function<void(UserDataDto&)>& edit) {
    // Edits a copy and hands it to `UpdateStorage`, so the change arrives as a new record and not
    // as a silent edit of the stored one.
    const auto storage = Resolve<ISessionStorage<UserDataDto>>();
    const auto user = Make<UserDataDto>(*storage->Data());
    edit(*user);
    storage->UpdateStorage(user);
  }

  // `due` counts from the current time, so 2s stores an `availableAt` two seconds ahead. The short
  // step gives the button frames in which to take up the new record.
  void SetHourlyBonus(bool isAvailable, Seconds due, std::string type, int prizeNumber) {
    EditUser([&](UserDataDto& user) {
      HourlyCoinsDto& hourly = user.freeCoins.hourly;
      hourly.isAvailable = isAvailable;
      hourly.availableAt = clock->UnixSeconds() + static_cast<int64_t>(due.count());
      hourly.type = type;
      hourly.nextPrizeNumber = prizeNumber;
    });
    Step(100ms);
  }

  void RecordOpenedSlots() {
    // Each entry is the slot's name, a space and its id, which is the form the tests compare with.
    Resolve<SignalBus>()->Subscribe(Handler<OnSlotShouldBeOpenSignal>([this](const OnSlotShouldBeOpenSignal& signal) {
      openedSlots.push_back(signal.Model.SlotName + " " + signal.Model.SlotId);
    }));
  }

  void BreakTheView() {
    const Ref<Container> module = Module();
    // The loader bound so far has to be resolved before it is unbound, since the broken one wraps
    // it and passes on every call but the first load of the view.
    const auto loader = Make<BrokenLoader>(module->Resolve<ILobbyViewLoader>());
    module->Unbind<ILobbyViewLoader>();
    module->BindInstance<ILobbyViewLoader>(loader);
    ExpectError("The view is damaged");
  }

  void ExpectTheErrorPopupToLeadBack() {
    Tap("@SomethingWentWrongView/Frame/Ok");
    WaitTappable("DenkaroTile");
  }

  std::vector<std::string> openedSlots;
};

TEST_F(Lobby, OnlyAnOpenSlotsTileAsksForItAndThenLocksTheInput) {
  Backend(R"({"player": {"slots": {"Lumivar": {"maintenance": true}}}})");
  StartInLobby();
  RecordOpenedSlots();

  Tap("LumivarTile/Maintenance");
  // Time for a hint to appear, so that its absence means something.
  Step(600ms);
  EXPECT_FALSE(IsVisible("@HintView"));
  Tap("OstriluneTile/Locked");
  WaitForText("@HintView", "Available from \nLevel 2");
  EXPECT_THAT(openedSlots, IsEmpty());

  EXPECT_TRUE(IsVisible("DenkaroTile/Statuses/Featured"));
  // The id is read from the stored order, whose first entry is expected to be Denkaro's.
  const std::string id = Resolve<ISessionStorage<UserDataDto>>()->Data()->gamesOrder.at(0);
  Tap("DenkaroTile");
  EXPECT_THAT(openedSlots, ElementsAre("Denkaro " + id));
  EXPECT_FALSE(IsTappable("DenkaroTile"));
}

TEST_F(Lobby, TheRowScrollsToTheComingSoonTileAndADragIsNoTap) {
  StartInLobby();
  RecordOpenedSlots();
  EXPECT_FALSE(IsVisible("LeftArrow"));
  // The drag starts on a tile that could be opened. If it counted as a tap, `openedSlots` would
  // not be empty at the end.
  Drag("DenkaroTile", {-280, 0});

  int steps = 0;
  // Each step lets the row come to rest before the arrow is looked at again. The limit of 20 ends
  // the loop if the arrow never goes away; 6 to 8 taps are accepted.
  for (Step(600ms); IsVisible("RightArrow") && steps < 20; Step(600ms), ++steps) Tap("RightArrow");
  EXPECT_NEAR(steps, 7, 1);
  Tap("MachineButton/Tile");
  Step(600ms);
  EXPECT_FALSE(IsVisible("@HintView"));
  EXPECT_THAT(openedSlots, IsEmpty());
}

TEST_F(Lobby, TilesFollowTheBackendsOrderAndFlags) {
  StartInLobby();
  EditUser([](UserDataDto& user) {
    user.games.games = {{.id = "a", .name = "Tarnel", .available = true, .isNew = true, .isFeatured = true},
                        {.id = "b", .name = "tarnel", .isMaintenance = true},
                        {.id = "unlisted", .name = "Vorsica", .isOpenToAll = true}};
    // "b" is listed twice but gets one tile, and the game that the order leaves out comes first.
    // Names are matched by case: "Tarnel" finds its picture, while "tarnel" falls back to the
    // unknown one. The tile without an id closes the row.
    user.gamesOrder = {"b", "a", "b"};
  });

  const auto manager = Module()->Resolve<ILobbyManager>();
  std::vector<std::string> tiles;
  for (const auto& tile : Await(manager->GetLobbyMachineEntities({}))) {
    tiles.push_back(Format("{0} {1} {2}", tile.Id, static_cast<int>(tile.State), tile.Sprite->GetKey()));
  }
  manager->Dispose();
  EXPECT_THAT(tiles, ElementsAre("unlisted 34 LobbyModule/VorsicaTile", "b 4 LobbyModule/UnknownTile",
                                 "a 25 LobbyModule/TarnelTile", " 0 LobbyModule/ComingSoonTile"));
}

TEST_F(Lobby, EachPlaceGoesToTheLowestPriorityAndThenToTheFirst) {
  // A bus of its own, so that the handler below answers the request and the running game's
  // subscribers take no part.
  const auto signals = Make<SignalBus>();
  DeclareLobbyMessages(*signals);
  signals->Subscribe(Handler<GetLobbyDataRequest>([](const GetLobbyDataRequest& request) {
    // The first number is the place and the second the priority. At place 0, -1 beats 5, so "best"
    // stays; "weak" with 11 loses its place to another button. Banners are not contested: both at
    // place 3 are kept, in the order given.
    request.Callback({.LobbyButtonsDto = {{0, 5, "beaten"}, {0, -1, "best"}, {1, 10, "tied"}, {2, 11, "weak"}},
                      .LobbyBannersDto = {{3, 99, "first"}, {3, 0, "second"}}});
  }));
  const Ref<IEventBus> eventBus = Make<SignalEventBus>(signals);
  const Ref<ILobbyService> service = Module()->Create<LobbyService>(eventBus);
  const LobbyViewData data = Await(Module()->Create<LobbyManager>(service)->GetLobbyViewData());

  std::vector<std::string> ids;
  for (const auto& [index, button] : data.LobbyButtonViewData) ids.push_back(button.buttonId);
  for (const auto& banner : data.LobbyBannersViewData) ids.push_back(banner.buttonId);
  EXPECT_THAT(ids, ElementsAre("best", "tied", "missions_lobby_button", "payments_lobby_button", "first", "second",
                               "payments_lobby_banner"));
}

TEST_F(Lobby, BannersTurnEveryThreeSecondsAndAButtonWithoutAPlaceIsLogged) {
  Backend(R"({"off": true})");
  StartInLobby();
  EXPECT_TRUE(IsVisible("Place0/LobbyDummyButton"));

  const Handle<Node> first = Game().tree->CreateNode("First");
  const Handle<Node> second = Game().tree->CreateNode("Second");
  ExpectError("Can't find placeholder for the lobby button with id stray and index 7");
  // No placeholder has index 7, so the button is logged as an error, while the banners of the same
  // entity must still take their turns.
  View<LobbyView>()->SetViewEntity({.ButtonViewEntities = {{{{7, 0, "stray"}}, Game().tree->CreateNode("Stray")}},
                                    .Banners = {{.button = first}, {.button = second}}});
  Step(2900ms);
  // The looks fall at 2.9, 3.1 and 6.1 seconds, so they see the first banner, the second just
  // after the change at 3, and the first again after the change at 6.
  for (const bool firstShows : {true, false, true}) {
    EXPECT_EQ(first->IsActive(), firstShows);
    EXPECT_EQ(second->IsActive(), !firstShows);
    Step(firstShows ? 200ms : 3s);
  }
}

TEST_F(Lobby, TheHourlyButtonFollowsTheUserDataAndNothingElseIsRefreshed) {
  StartInLobby();
  // The handle and the list of sounds are kept for the end of the test: a rebuilt tile would leave
  // the handle empty, and a lobby that started anew would add sounds.
  const Handle<Node> tile = Find("DenkaroTile");
  const auto heard = SoundsPlayed();
  EXPECT_THAT(heard, testing::Contains(testing::HasSubstr("Music")));

  SetHourlyBonus(false, 1h, "coin", 1);
  EXPECT_EQ(Text("HourlyButton/Wait/Label"), "FREE COINS IN");
  EXPECT_THAT(FindAll("Done"), IsEmpty());

  SetHourlyBonus(false, 2s, "wheel", 3);
  EXPECT_EQ(Text("HourlyButton/Wait/Label"), "SUPER BONUS IN");
  // The next prize is the third, so two are marked as done; with prize number 1 above there was no
  // mark.
  EXPECT_EQ(FindAll("Done").size(), 2);
  EXPECT_FALSE(IsTappable("HourlyButton"));
  // No new record is stored here: the button has to change by its own countdown once the two
  // seconds are over.
  Wait("HourlyButton/SuperBonus", 3s);
  EXPECT_TRUE(IsTappable("HourlyButton"));

  SetHourlyBonus(true, 0s, "coin", 1);
  EXPECT_TRUE(IsVisible("HourlyButton/Coins"));
  EXPECT_FALSE(IsVisible("HourlyButton/SuperBonus"));
  EXPECT_TRUE(tile);
  EXPECT_EQ(SoundsPlayed(), heard);
}

TEST_F(Lobby, ComingBackRunsALoadingViewAndStartsAtTheSlotThatWasLeft) {
  StartInLobby();
  const auto comeBackFrom = [&](std::string screenName) {
    const auto back = ComeBackFrom(std::move(screenName));
    Wait("@LoadingView");
    Await(back);
    Step(500ms);
    EXPECT_FALSE(IsVisible("@LoadingView"));
    EXPECT_EQ(FindAll("@LobbyView").size(), 1);
  };

  comeBackFrom("Tarnel");
  EXPECT_TRUE(IsTappable("TarnelTile"));
  // Counted after one return from Tarnel, so that what a first return creates for good is not
  // taken for a leak. After two more returns, the last again from Tarnel, the count must be the
  // same.
  const size_t objects = Object::LiveCount();
  comeBackFrom("preloader");
  EXPECT_TRUE(IsTappable("DenkaroTile"));
  comeBackFrom("Tarnel");
  EXPECT_EQ(Object::LiveCount(), objects);
  // One from the start and one from each of the three returns.
  EXPECT_EQ(Requests("lobby-loaded").size(), 4);
}

TEST_F(Lobby, AFailureAtStartUpEndsTheLoadingAndOffersAnotherTry) {
  BreakTheView();
  ExpectTheErrorPopupToLeadBack();
  // One request belongs to the failed start and one to the try that the popup offers.
  EXPECT_EQ(Requests(kUserData).size(), 2);
}

TEST_F(Lobby, AFailureOnTheWayBackIsAnsweredAndOffersAnotherTry) {
  StartInLobby();
  BreakTheView();
  Await(ComeBackFrom("Denkaro"));
  // Only the first start reported a loaded lobby; the failed return must not, though its request
  // has been answered.
  EXPECT_EQ(Requests("lobby-loaded").size(), 1);
  ExpectTheErrorPopupToLeadBack();
}

}  // namespace
}  // namespace journeys
