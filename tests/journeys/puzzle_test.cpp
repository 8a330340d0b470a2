/*
 * Checks the puzzle event from the popups at login to the prize for a full board, with most of the
 * care given to coins being paid exactly once whatever fails or overlaps. `SetState` changes the
 * player at the backend, while `Edit` changes a record that the client already holds; a test that
 * needs both to agree uses both. `LogIn` closes only the promo, so each test goes on from the
 * popup that follows. Failures are provoked by failed requests, by replies without their event
 * data and by pictures taken off the list.
 */
#include "contracts/puzzle/messages.h"
#include "core/backend/services.h"
#include "core/records/app_info.h"
#include "core/records/external_content.h"
#include "core/storage/session_storage.h"
#include "core/triggers/triggers.h"
#include "framework/bus/event_bus.h"
#include "platform/text/format.h"
#include "platform/ui/image.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using namespace contracts;

constexpr char kPromo[] = "PuzzlePromoPopup";
constexpr char kWelcome[] = "PuzzleWelcomePopup";
constexpr char kNewPieces[] = "PuzzleNewPiecesPopup";
constexpr char kDice[] = "PuzzleDicePopup";
constexpr char kDiceWin[] = "PuzzleDiceWinPopup";
constexpr char kBoard[] = "PuzzleMainPopup";
constexpr char kPrize[] = "PuzzleCompletePopup";
constexpr char kConfirmPath[] = "puzzle-confirm-puzzle-event";
constexpr char kRollPath[] = "puzzle-dice-spin";
constexpr char kCollectPath[] = "puzzle-collect-event";

class PuzzleJourney : public SlotJourney {
 protected:
  PuzzleJourney() { Backend(R"({"loud": ["puzzle"]})"); }

  // `Format` turns doubled braces into single ones, so {"dice": 2} is sent as {"player":
  // {"puzzle": {"dice": 2}}}.
  void SetState(std::string_view state) { Backend(Format(R"({{"player": {{"puzzle": {0}}}}})", state)); }

  void Press(std::string_view popup, std::string_view button = "Close") {
    Wait(popup);
    Step(500ms);  // it springs in
    Tap(Format("{0}/Frame/{1}", popup, button));
  }

  void LogIn(std::string_view state = R"({"unconfirmed": 0})") {
    SetState(state);
    Press(kPromo);
  }

  /// Gives the client dice, as a payment does.
  void GiveDice(int count) {
    SetState(Format(R"({{"dice": {0}}})", count));
    // The client's record is set as well, because a change at the backend alone is not known to
    // the client until it next fetches the user data. The record must already hold the puzzle
    // event, so this comes after a login.
    Edit<UserDataDto>([&](UserDataDto& user) { user.gameEvents.Puzzle->diceAvailable = count; });
    Resolve<IEventBus>()->Fire(OnTriggerFiredSignal{Make<TriggerOnPaymentSuccess>()});
  }

  template <class Record>
  void Edit(const std::function<void(Record&)>& edit) {
    // Replaces the stored record with an edited copy. The backend is not told.
    const auto storage = Resolve<ISessionStorage<Record>>();
    const auto record = Make<Record>(*storage->Data());
    edit(*record);
    storage->UpdateStorage(record);
  }

  void UnlistPicture(const std::string& key) {
    Edit<ExternalContentDto>([&](ExternalContentDto& content) {
      // Goes through JSON to take out the one key. The error announced below has to occur, so call
      // this only where the picture is then asked for.
      Json json = content.WriteJson();
      json["externalAssets"].Remove(key);
      content = ExternalContentDto::ReadJson(json);
    });
    ExpectError(key);
  }

  template <class Request>
  auto Ask() {
    // Sends a default request and runs the game until it is answered, so the handlers may take
    // several frames.
    return Await(Resolve<IEventBus>()->FireAsync(Request{}));
  }
};

TEST_F(PuzzleJourney, ALoginShowsPromoWelcomeAndDiceInTurnAndTheSumIsPaidOnClosing) {
  // The faces 2 and 6 add up to 8, and at 2,500 for each point the sum is 20,000.
  Backend(R"({"force": {"puzzleFace": [2, 6]}})");
  LogIn(R"({"dice": 2})");
  const uint64_t before = ShownCoins();
  WaitForText("PuzzleWelcomePopup/Frame/Amount", "<sprite=0> 2,500,000");
  EXPECT_EQ(Requests(kConfirmPath).size(), 1u);
  Press(kWelcome);

  WaitForText("Frame/Rolls", "ROLLS 0/2");
  // No one taps: the first roll must not start within this time, and then it starts by itself.
  Step(2800ms);
  EXPECT_EQ(Requests(kRollPath).size(), 0u);
  WaitForText("Frame/Rolls", "ROLLS 1/2");
  WaitForText("PuzzleDiceWinPopup/Frame/Amount", "20,000");
  EXPECT_EQ(Text("Frame/Rolls"), "ROLLS 2/2");
  // The popup already names the sum, but the panel may not show it before the popup closes.
  EXPECT_EQ(ShownCoins(), before);
  Press(kDiceWin);
  WaitGone(kDice);
  WaitForBalance();
  EXPECT_EQ(Requests(kRollPath).size(), 2u);
  EXPECT_FALSE(IsVisible(kNewPieces));
}

TEST_F(PuzzleJourney, APurchaseAndASpinDoNotRollTheSameDice) {
  LogIn();
  GiveDice(2);
  Wait(kDice);
  // Asks for the same dice as a spin does, while the purchase's popup is open. Two rolls in all
  // for two dice, and not four, show that they were not rolled again.
  const auto afterSpin = Resolve<IEventBus>()->FireAsync(UpdateMinigamesDataRequest{});
  Step(1s);
  EXPECT_EQ(FindAll(kDice).size(), 1u);
  Wait(kDiceWin);
  EXPECT_EQ(Requests(kRollPath).size(), 2u);
}

TEST_F(PuzzleJourney, APromoWithoutPicturesIsAHandledError) {
  Backend(R"({"fail": {"path": "get-app-ui-config", "status": 500}})");
  ExpectError("HTTP 500");
  ExpectError("The backend lists no external asset");
  StartInLobby();
  // No popup will appear to wait for, so the logged name of the promo is the sign that its loading
  // was tried.
  WaitUntil([&] { return HasLogged("puzzle_promo_popup"); });
  Step(1s);
  EXPECT_FALSE(HasLogged(kUnhandledErrorPrefix));
}

TEST_F(PuzzleJourney, TheDiceEndAndPayWhateverFails) {
  LogIn();
  ExpectError("Exception on request games-slots/game-event/puzzle-dice-spin");
  const auto failNextRoll = [this] { Backend(R"({"fail": {"path": "puzzle-dice-spin", "status": 500}})"); };

  // The first roll: there is nothing to show.
  failNextRoll();
  GiveDice(2);
  Press(kDice, "Roll");
  WaitGone(kDice);
  EXPECT_EQ(Requests(kRollPath).size(), 1u);

  // The second roll, after a face without a picture.
  Backend(R"({"force": {"puzzleFace": 7}})");
  ExpectError("puzzle_dice_popup_dice_7");
  GiveDice(3);
  Press(kDice, "Roll");
  // The failure may be set only after the second roll has its reply, or it would hit that roll and
  // not the third.
  WaitForRequest(kRollPath, 2);
  failNextRoll();
  // The face 7 has no picture but still pays 7 times 2,500. The third roll failed, so the count
  // stays at 1 of 3.
  WaitForText("PuzzleDiceWinPopup/Frame/Amount", "17,500");
  EXPECT_EQ(Text("Frame/Rolls"), "ROLLS 1/3");
  Press(kDiceWin);
  WaitGone(kDice);
  // The failed roll of the first part, the one that paid and the one that failed after it.
  EXPECT_EQ(Requests(kRollPath).size(), 3u);

  // The popup of the sum.
  UnlistPicture("puzzle_dice_win_back");
  GiveDice(1);
  Press(kDice, "Roll");
  WaitGone(kDice);
  WaitForBalance();
}

TEST_F(PuzzleJourney, ASpinWaitsForDiceAndPiecesAndTheWidgetClaimsThePrizeOnce) {
  // 14 of the 15 pieces, so the one that the spin finds completes the picture.
  LogIn(R"({"unconfirmed": 0, "pieces": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]})");
  OpenSlot("Denkaro");
  Backend(R"({"force": {"puzzleFind": "both"}})");
  Spin("loss");
  Press(kDice, "Roll");
  Press(kDiceWin);
  WaitForText("Frame/Info", "You found 1 new piece!");
  // The slot stays busy while the popup for the new piece is open, so the next spin cannot start
  // under it.
  EXPECT_FALSE(IsIdle());
  EXPECT_EQ(Requests("get-app-info").size(), 2u);
  Press(kNewPieces);
  Step(500ms);
  // The panel opens with the count from before the spin and then moves on to the new one.
  EXPECT_EQ(Text("Panel/Progress"), "14/15");
  WaitForText("Panel/Progress", "15/15");
  WaitForIdle();

  Backend(R"({"fail": {"path": "puzzle-collect-event", "status": 500}})");
  ExpectError("Exception on request /games-slots/game-event/puzzle-collect-event");
  Tap("Slider/Panel");
  WaitForRequest(kCollectPath);
  // The failed request must leave the balance and the widget as they were, since the next tap has
  // to collect the prize.
  WaitForBalance();
  EXPECT_FALSE(IsVisible(kPrize));

  const uint64_t before = ShownCoins();
  Tap("Slider/Panel");
  WaitForText("PuzzleCompletePopup/Frame/Amount", "2,500,000");
  // Read with the popup open: the prize counts on the panel only after it closes.
  EXPECT_EQ(ShownCoins(), before);
  Press(kPrize);
  WaitGone("puzzleWidget");
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), before + 2'500'000);
  // The board can still be opened after the prize, but it shows the whole picture and offers
  // nothing to claim.
  Ask<OpenMinigamesMainPopupRequest>();
  EXPECT_TRUE(IsVisible("Board/Whole"));
  EXPECT_FALSE(IsVisible("Frame/Claim"));
}

TEST_F(PuzzleJourney, TheBoardShowsItsOwnPlacesAndAPrizeThatCannotBeShownIsPaid) {
  // The places run from 0 to 14, so 15 has none and must be ignored. One piece is fresh: the last
  // listed, 14, is highlighted and 0 is not.
  LogIn(R"({"pieces": [15, 0, 14], "unconfirmed": 1, "fresh": 1})");
  Tap("PuzzleLobbyButton");
  Wait("Board/Highlight14");
  EXPECT_TRUE(IsVisible("Board/Piece0"));
  EXPECT_FALSE(IsVisible("Board/Highlight0") || IsVisible("Board/Piece1") || IsVisible("Frame/Claim"));
  EXPECT_FALSE(IsVisible("Frame/Offer"));  // none runs
  WaitForRequest(kConfirmPath);
  // The request to confirm was sent, but the record that the client stores still has its old
  // count.
  EXPECT_EQ(Resolve<ISessionStorage<UserDataDto>>()->Data()->gameEvents.Puzzle->unconfirmedPuzzles, 1u);
  Press(kBoard, "Buy");
  WaitForText("Package#4/PuzzleRewardIcon/Amount", "3");
  Press("@ShopPopupView");

  SetState(R"({"pieces": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]})");
  // The backend needs the full set in order to pay, and the client needs the completed event in
  // order to offer the claim.
  Edit<UserDataDto>([](UserDataDto& user) { user.gameEvents.Puzzle->eventCompleted = true; });
  UnlistPicture("puzzle_complete_popup_background");
  const uint64_t before = ShownCoins();
  Tap("PuzzleLobbyButton");
  Press(kBoard, "Claim");
  WaitForRequest(kCollectPath);
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), before + 2'500'000);

  // A board that fails to open leaves the input free.
  UnlistPicture("puzzle_main_popup_title");
  Tap("PuzzleLobbyButton");
  // `Tap` waits until the tile can be tapped, so a lock left by the failed board would end the
  // test here.
  Tap("DenkaroTile");
}

TEST_F(PuzzleJourney, TheLobbyButtonReadsItsEndAndLoadsItsPicturesAgainAfterTheBoard) {
  LogIn();
  const auto icon = Wait("PuzzleLobbyButton/Icon")->GetComponent<ui::Image>();
  const auto plate = Wait("PuzzleLobbyButton/Plate")->GetComponent<ui::Image>();
  // The size in pixels tells the two pictures apart, which is why the test first asserts that the
  // sizes differ.
  const auto size = [](const Handle<ui::Image>& image) {
    const PixelSize pixels = image->GetSprite()->GetPixelSize();
    return std::pair(pixels.width, pixels.height);
  };
  const auto iconSize = size(icon), plateSize = size(plate);
  ASSERT_NE(iconSize, plateSize);

  Tap("PuzzleLobbyButton");
  Wait(kBoard);
  Edit<ExternalContentDto>([](ExternalContentDto& content) {  // the backend's pictures change meanwhile
    const auto find = [&](std::string_view key) -> ExternalAssetDto& {
      return std::ranges::find(content.externalAssets, key, [](const auto& entry) { return entry.first; })->second;
    };
    auto& button = find("puzzle_button");
    auto& timer = find("puzzle_button_timer_label_icon");
    // Address and hash are swapped together, so each hash still belongs to its picture. After a
    // reload the icon has the plate's size and the plate has the icon's.
    std::swap(button.url, timer.url);
    std::swap(button.hash, timer.hash);
  });
  const auto now = std::chrono::floor<std::chrono::seconds>(Resolve<IClock>()->UtcNow()).time_since_epoch().count();
  // The end is 600 seconds away, so shortly afterwards the label reads between 09:50 and 09:59.
  Edit<AppInfoDto>(
      [&](AppInfoDto& info) { info.minigamesFeatureConfigDto.puzzlesConfigDto->availableToTs = now + 600; });
  Press(kBoard);
  WaitGone(kBoard);
  WaitUntil([&] { return Text("PuzzleLobbyButton/Label").starts_with("09:5"); }, "the new end's countdown");
  EXPECT_EQ(size(icon), plateSize);
  EXPECT_EQ(size(plate), iconSize);

  // A refresh whose pictures fail keeps the button as it was.
  Tap("PuzzleLobbyButton");
  Wait(kBoard);
  UnlistPicture("puzzle_button");
  Press(kBoard);
  WaitGone(kBoard);
  Step(1s);
  EXPECT_FALSE(HasLogged("Unhandled error"));
  // The icon keeps the swapped picture from the last refresh that worked, and the button still
  // opens the board.
  EXPECT_EQ(size(icon), plateSize);
  Tap("PuzzleLobbyButton");
  Wait(kBoard);
}

TEST_F(PuzzleJourney, AWidgetsPrizeThatCannotBeShownIsPaidAndLeavesTheInputFree) {
  LogIn(R"({"unconfirmed": 0, "pieces": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]})");
  OpenSlot("Denkaro");
  UnlistPicture("puzzle_complete_popup_background");
  const uint64_t before = ShownCoins();
  Tap("Slider/Show");
  Tap("Slider/Panel");
  WaitForRequest(kCollectPath);
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), before + 2'500'000);
  EXPECT_FALSE(IsVisible(kPrize));
  // A spin needs free input, so it shows that the failed popup left no lock behind.
  Spin("loss");
  WaitForIdle();
}

TEST_F(PuzzleJourney, TheBoardLeadsToTheSpecialOfferWhileOneRuns) {
  LogIn();
  Step(1s);
  Backend(R"({"loud": ["specialOffers"], "player": {"specialOffers": {"logins": 2}}})");
  // The client learns of the offer only from fresh app info, so this comes before the board is
  // opened.
  Await(Resolve<IBackendAppInfoManager>()->RefreshAppInfo());
  Tap("PuzzleLobbyButton");
  Press(kBoard, "Offer");
  Wait("@SpecialOfferPopupView");
}

TEST_F(PuzzleJourney, CoinsAreShownWhenTheEventGoesWithTheReplyThatPaysThem) {
  LogIn(R"({"unconfirmed": 0, "pieces": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]})");
  const auto dropEventFrom = [this](std::string_view path) {
    Backend(Format(R"({{"rewrite": {{"path": "{0}", "remove": ["data.userData.gameEvents"]}}}})", path));
  };

  dropEventFrom(kRollPath);
  // There are two dice, but the first reply takes the event away, so a second roll has nothing to
  // go by. The coins of the first must still be shown.
  GiveDice(2);
  Press(kDice, "Roll");
  Press(kDiceWin);
  WaitGone(kDice);
  WaitForBalance();
  EXPECT_EQ(Requests(kRollPath).size(), 1u);

  // Brings the event back into the client's record for the second half.
  Await(Resolve<IBackendUserDataManager>()->GetUserData());
  dropEventFrom(kCollectPath);
  Tap("PuzzleLobbyButton");
  Press(kBoard, "Claim");
  WaitForText("PuzzleCompletePopup/Frame/Amount", "2,500,000");
  Press(kPrize);
  WaitForBalance();
}

TEST_F(PuzzleJourney, ABoardThatWaitedInTheQueueDoesNotCollectThePrizeAgain) {
  LogIn(R"({"unconfirmed": 0, "pieces": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]})");
  Edit<UserDataDto>([](UserDataDto& user) { user.gameEvents.Puzzle->eventCompleted = true; });
  const auto bus = Resolve<IEventBus>();
  bus->FireAsync(OpenMinigamesMainPopupRequest{}).Detach();
  bus->FireAsync(OpenMinigamesMainPopupRequest{}).Detach();  // drawn now, shown after the first
  const uint64_t before = ShownCoins();
  Press(kBoard, "Claim");
  Press(kPrize);
  // The second board was drawn before the prize was collected and still offers it. Pressing its
  // button must close it without another request or payment.
  Press(kBoard, "Claim");
  WaitGone(kBoard);
  WaitForBalance();
  EXPECT_EQ(Requests(kCollectPath).size(), 1u);
  EXPECT_EQ(ShownCoins(), before + 2'500'000);
}

TEST_F(PuzzleJourney, TheGateNeedsEveryPictureAndAnOpenWindow) {
  // Only a picture of the slot's widget is missing, yet the promo and the lobby's button stay away
  // too: the event is available as a whole or not at all.
  Backend(R"({"fail": {"path": "puzzle_widget_timer.png", "status": 404, "times": -1}})");
  ExpectError("Can't load puzzle_widget_timer");
  StartInLobby();
  Step(1s);
  EXPECT_FALSE(IsVisible(kPromo) || IsVisible("PuzzleLobbyButton"));
  EXPECT_FALSE(Ask<GetMinigamesConfigRequest>().IsMinigameAvailable);

  Quit();
  Backend(R"({"clearFaults": true})");
  LogIn();
  struct Case {
    int from, to;  // seconds from now
    bool isOn;
  };
  // The start is included and the end is not: a window from now to now + 1 is open, one that
  // starts in a second is not yet open, and one that ends now is over.
  for (const Case& each : {Case{0, 1, true}, Case{1, 9, false}, Case{-9, 0, false}}) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Resolve<IClock>()->UtcNow()).time_since_epoch().count();
    Edit<AppInfoDto>([&](AppInfoDto& info) {
      info.minigamesFeatureConfigDto.puzzlesConfigDto->availableFromTs = now + each.from;
      info.minigamesFeatureConfigDto.puzzlesConfigDto->availableToTs = now + each.to;
    });
    EXPECT_EQ(Ask<GetMinigamesConfigRequest>().IsMinigameAvailable, each.isOn) << each.from << " to " << each.to;
  }
}

TEST_F(PuzzleJourney, ASceneChangeEndsASequenceAndLaterTriggersAreHandled) {
  SetState(R"({"dice": 1})");
  // The promo is left open, unlike in `LogIn`, so that the change of scene interrupts the sequence
  // at its first popup.
  Wait(kPromo);
  OpenSlot("Denkaro");
  Step(1s);
  EXPECT_FALSE(IsVisible(kPromo) || IsVisible(kWelcome) || IsVisible(kDice));

  // The reply of a roll arrives in the next scene, whose panel starts with its coins: the backend has paid, and the
  // user data has been fetched again meanwhile, as after a purchase.
  Backend(R"({"delay": {"path": "puzzle-dice-spin", "ms": 6000}})");
  GiveDice(2);
  Press(kDice, "Roll");
  Await(Resolve<IBackendUserDataManager>()->GetUserData());
  OpenSlot("Lumivar");
  // Compared before the reply is awaited: the new panel already includes the coins of the roll, so
  // the late reply must not add them again.
  EXPECT_EQ(ShownCoins(), BackendCoins());
  WaitForRequest(kRollPath);
  WaitForBalance();
  EXPECT_EQ(Requests(kRollPath).size(), 1u);

  // A sequence that the change of scene had left half finished would block this one.
  GiveDice(1);
  Wait(kDice);
}

}  // namespace
}  // namespace journeys
