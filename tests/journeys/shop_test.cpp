/*
 * Buys coins from the shop, the piggy bank and the special offer, and collects the shop's daily
 * coins, against a backend and store that can be told to fail or delay. Selling starts the lobby
 * and notes the payment and shop-close triggers in one list, which TakeTriggers reads and empties.
 * Purchase runs one scenario for each Counter, that is, for each way to a buy button. The other
 * tests change the client's stored records through Edit, which needs a started game. Throughout,
 * the amount promised in a popup, the coins on the panel and the balance of the backend are
 * compared.
 */
#include "contracts/offers/messages.h"
#include "contracts/shop/messages.h"
#include "core/records/app_info.h"
#include "core/triggers/triggers.h"
#include "offers/offer_views.h"
#include "piggybank/piggy_bank_popups.h"
#include "platform/text/format.h"
#include "shop/shop_popup.h"
#include "tests/journeys/damaged_assets.h"

namespace journeys {
namespace {

using namespace shop;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr char kValidation[] = "add-googleplay-subscription";
constexpr char kShop[] = "@ShopPopupView";
constexpr char kOffer[] = "@SpecialOfferPopupView";
constexpr char kShopSuccess[] = "@PaymentSuccessPurchasePopup";
constexpr char kPiggySuccess[] = "@PiggyBankPaymentSuccessPopup";

class Selling : public Journey {
 protected:
  Selling() { Backend(R"({"quiet": true})"); }

  // One login is already counted, so the next start is the second, and the offer is available from
  // the second on.
  void WithOffers() { Backend(R"({"loud": ["specialOffers"], "player": {"specialOffers": {"logins": 1}}})"); }

  void Start() {
    StartInLobby();
    // Subscribed at every start, because the bus belongs to the running game. The handler holds
    // its own reference to the list, so the list must be emptied in place and not replaced.
    Bus()->Subscribe<OnTriggerFiredSignal>(Bus().get(), [heard = triggers](const OnTriggerFiredSignal& signal) {
      if (signal.Is(TriggerType::OnPaymentSuccess)) heard->push_back("paid");
      if (const auto* close = signal.As<TriggerShopClose>()) heard->push_back(close->WasPayment ? "left paid" : "left");
    });
  }

  Ref<IEventBus> Bus() { return Resolve<IEventBus>(); }
  // Swaps the contents for an empty list, so each check sees only what fired since the one before.
  Texts TakeTriggers() { return std::exchange(*triggers, {}); }

  template <class Record>
  void Edit(const std::function<void(Record&)>& edit) {
    const auto storage = Resolve<ISessionStorage<Record>>();
    // The change is made on a copy that is then stored as a new record, so the record that others
    // may hold is left as it was. Data() is dereferenced without a test, so the record must have
    // been loaded.
    const auto record = Make<Record>(*storage->Data());
    edit(*record);
    storage->UpdateStorage(record);
  }

  void Close(std::string_view popup, std::string_view button = "Close") {
    Wait(popup);
    Step(0.5s);  // a popup that still springs in takes its button from under the finger
    Tap(Format("{0}/Frame/{1}", popup, button));
    WaitGone(popup);
  }

  ScopeExit Damage(const std::string& module, const std::string& key) {
    // The error is announced before the damage is done. The caller has to keep the returned
    // ScopeExit for as long as the asset should stay damaged.
    ExpectError(DamagedAssets::kError + (' ' + key));
    return DamagedAssets::In(Resolve<Container>(module), key);
  }

  Ref<Texts> triggers = Make<Texts>();
};

/// One way to a buy button: a tap that opens its popup, or else another module's request for the shop.
struct Counter {
  // Becomes part of the test's name through PrintTo, so it must be unique and made of letters and
  // digits.
  std::string name;
  // The control to tap. When it is empty, Open sends a request with the place over the bus
  // instead.
  std::string entrance;
  // Must come back as "place" in the body of the validation request.
  std::string place;
  std::string popup = kShop;
  std::string buy = "Package#4/Buy";
  std::string amount = "Package#4/Prize";
  std::string success = kShopSuccess;
  // What a successful purchase should fire. The default fits the shop, which also reports that it
  // closed after a payment.
  Texts triggers{"paid", "left paid"};
};

// PrintToStringParamName takes the test's name from this output, so nothing but the name may be
// written.
void PrintTo(const Counter& counter, std::ostream* out) {
  *out << counter.name;
}

class Purchase : public Selling, public testing::WithParamInterface<Counter> {
 protected:
  void Open() {
    const Counter& counter = GetParam();
    // After a failure the shop and the piggy bank stay open and can be used as they are; the
    // special offer closes and has to be opened again.
    if (IsVisible(counter.popup)) return;
    if (counter.entrance.empty()) {
      Await(Bus()->FireAsync(PaymentPopupShouldBeOpenRequest{.Place = counter.place}));
    } else {
      Tap(counter.entrance);
    }
    WaitTappable(counter.buy);
    Step(0.5s);
  }

  void ExpectFailure() {
    Close("@SomethingWentWrongView", "Ok");
    EXPECT_FALSE(IsVisible("@LoadingPopupView"));
    // Every popup except the special offer is expected to survive a failed purchase.
    EXPECT_EQ(IsVisible(GetParam().popup), GetParam().popup != kOffer);
    EXPECT_THAT(TakeTriggers(), IsEmpty());
    WaitForBalance();
  }
};

TEST_P(Purchase, CreditsWhatWasShownOnceAndNothingWhenCancelledOrRejected) {
  const Counter& counter = GetParam();
  if (counter.popup == kOffer) WithOffers();
  Start();
  const uint64_t before = BackendCoins();

  Open();
  Backend(R"({"failPurchase": "UserCancelled"})");
  ExpectError("UserCancelled");
  Tap(counter.buy);
  ExpectFailure();
  // A purchase cancelled in the store must never reach the backend.
  EXPECT_THAT(Requests(kValidation), IsEmpty());

  Open();
  // Read before buying, because the success popup has to repeat exactly this text.
  const std::string shown = Text(counter.amount);
  const auto button = Find(counter.buy)->GetComponent<ui::Button>();
  button->onClick();
  button->onClick();  // before any spinner can cover it
  WaitTappable(counter.success + "/Frame/Ok");
  EXPECT_EQ(Text(counter.success + "/Frame/Amount"), shown);
  // Only the end is compared, since a prize may have something before its number, as in the piggy
  // bank's "<sprite=0> 500,000".
  EXPECT_THAT(shown, testing::EndsWith(Format("{0:N0}", BackendCoins() - before)));
  // The backend has paid already, but the panel waits until the success popup is closed.
  EXPECT_EQ(ShownCoins(), before);
  Close(counter.success, "Ok");
  WaitForBalance();
  EXPECT_FALSE(IsVisible(counter.popup));
  EXPECT_EQ(TakeTriggers(), counter.triggers);
  // One request despite the two clicks above; the purchase cancelled earlier added none.
  ASSERT_EQ(Requests(kValidation).size(), 1);
  EXPECT_EQ(Requests(kValidation)[0].body["place"], counter.place);

  const uint64_t after = BackendCoins();
  Open();
  // In the third round the store accepts and the backend's validation fails, which must end like a
  // cancelled purchase and credit nothing.
  Backend(R"({"fail": {"path": "add-googleplay-subscription", "status": 500}})");
  ExpectError(kValidation);
  Tap(counter.buy);
  ExpectFailure();
  EXPECT_EQ(BackendCoins(), after);
}

// The offer expects only "paid", as no shop closes there, and the piggy bank expects no trigger at
// all.
INSTANTIATE_TEST_SUITE_P(
    Shop, Purchase,
    testing::Values(
        Counter{"LobbyButton", "PaymentLobbyButton", "lobby"}, Counter{"LobbyBanner", "PaymentLobbyBanner", "lobby"},
        Counter{"TopPanel", "Bar/Shop", "buy_coins"}, Counter{"Sale", "", "sale"}, Counter{"Slot", "", "slot"},
        Counter{"Message", "", "in_app"},
        Counter{"OfferButton",
                "SpecialOfferButton",
                "lobby",
                kOffer,
                "@SpecialOfferPopupView/Frame/Buy",
                "@SpecialOfferPopupView/Frame/Amount",
                kShopSuccess,
                {"paid"}},
        Counter{
            "PiggyBank", "Bar/PiggyBank", "lobby", "@PiggyBankPopupView", "Pot/Buy", "Pot/Prize", kPiggySuccess, {}}),
    testing::PrintToStringParamName());

using Shop = Selling;

TEST_F(Shop, OrdersAndMarksWhateverOffersTheBackendSends) {
  Start();
  // Stores the given offers, opens the shop and turns each package into one line: price, coins,
  // then the old prize, the badge and "bare" for a missing icon where they apply. The offers must
  // be stored before the tap, since the popup shows what it finds on opening.
  const auto shelf = [&](const std::vector<OfferDto>& offers) {
    Edit<UserDataDto>([&](UserDataDto& user) { user.offers.offers = offers; });
    Tap("Bar/Shop");
    WaitTappable("@ShopPopupView/Frame/Close");
    Texts items;
    // The index in a Package#n path starts at 1.
    for (size_t i = 1; i <= FindAll("Package").size(); ++i) {
      const auto part = [i](std::string_view name) { return Format("Package#{0}/{1}", i, name); };
      std::string item = Text(part("Buy/Label")) + " " + Text(part("Prize"));
      if (IsVisible(part("OldPrize"))) item += " was " + Text(part("OldPrize"));
      if (IsVisible(part("Badge"))) item += " " + Text(part("Badge/Label"));
      if (!IsVisible(part("Icon"))) item += " bare";
      items.push_back(item);
    }
    // The daily coins are there even when the shelf is empty.
    EXPECT_TRUE(IsVisible("Daily/Amount"));
    Close(kShop);
    return items;
  };

  // The dearest comes first, and the two at 5$ keep the order in which they were sent. Coins of
  // one offer are added up, 1000 + 234 = 1,234, without the wheel; "Coin" with a capital is not
  // counted and leaves 0. An old prize of 0 is not shown.
  EXPECT_THAT(shelf({{"a", "heap", 5, 0, {{"coin", 1000}, {"wheel", 7}, {"coin", 234}}},
                     {"b", "chest", 20, 15000, {{"coin", 20000}}},
                     {"c", "unheard-of", 9.99, 0, {{"Coin", 5}}},
                     {"d", "bag", 5, 0, {{"coin", 4}}}}),
              ElementsAre("20$ 20,000 was 15000 BEST VALUE", "9.99$ 0 bare", "5$ 1,234 MOST POPULAR", "5$ 4"));
  EXPECT_THAT(shelf({{"a", "heap", 5, 0, {{"coin", 1}}}}), ElementsAre("5$ 1 MOST POPULAR"));
  EXPECT_THAT(shelf({}), IsEmpty());
  // One entry for each of the three shelves opened and closed above.
  EXPECT_THAT(TakeTriggers(), ElementsAre("left", "left", "left"));
}

TEST_F(Shop, PaysTheDailyCoinsEvenIfItClosesBeforeTheReply) {
  Start();
  const auto collect = [&] {
    Tap("Bar/Shop");
    Step(0.7s);
    Tap("Daily/Collect");
  };
  const uint64_t before = BackendCoins();
  Backend(R"({"fail": {"path": "collect-daily-coins", "status": 500}})");
  ExpectError("collect-daily-coins");
  collect();
  WaitForRequest("collect-daily-coins");
  // Time for the failed reply to arrive, after which the button must work again without reopening
  // the shop.
  Step(0.2s);
  EXPECT_FALSE(IsVisible("Daily/Claimed"));

  Tap("Daily/Collect");
  Wait("Daily/Claimed");
  EXPECT_FALSE(IsVisible("Daily/Collect"));
  const uint64_t daily = BackendCoins() - before;
  EXPECT_EQ(Text("Daily/Amount"), Format("{0:N0}", daily));
  Close(kShop);

  // Makes the daily coins available again at the backend and holds the reply back for 2 s, so that
  // the shop is closed before it comes.
  Backend(R"({"player": {"freeCoins": {"dailyAt": 0}}, "delay": {"path": "collect-daily-coins", "ms": 2000}})");
  // The client keeps its own copy of the user data, so the change at the backend alone would not
  // bring the button back.
  Edit<UserDataDto>([](UserDataDto& user) { user.freeCoins.daily.isAvailable = true; });
  collect();
  Close(kShop);
  // The third request: the first failed, the second paid, and this one is delayed.
  WaitForRequest("collect-daily-coins", 3);
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), before + 2 * daily);
}

TEST_F(Shop, BuysForAMessageWithoutOpening) {
  Start();
  const auto buy = [&](const Rewards& rewards) {
    const auto answer =
        Bus()->FireAsync(TryToPurchaseItemRequest{.Sku = "coins_1", .Place = "in_app_messaging", .Rewards = rewards});
    WaitTappable("@PaymentSuccessPurchasePopup/Frame/Ok");
    const std::string shown = Text("@PaymentSuccessPurchasePopup/Frame/Amount");
    // The sender gets its answer only when the success popup has been closed, not when the payment
    // is done.
    EXPECT_FALSE(answer.IsDone());
    Close(kShopSuccess, "Ok");
    EXPECT_TRUE(answer.IsDone());
    Step(1.5s);
    return shown;
  };

  // Only coins are added up: 400,000 + 200,000, with the puzzle reward left out. A purchase
  // without any coins shows 0.
  EXPECT_EQ(buy({Make<CoinsReward>(400'000), Make<PuzzleReward>(3, 1), Make<CoinsReward>(200'000)}), "600,000");
  EXPECT_EQ(buy({Make<PuzzleReward>(3, 1)}), "0");
  WaitForBalance();  // the panel counts what the message promised, and then meets what the backend credited
  EXPECT_EQ(Requests(kValidation)[0].body["place"], "in_app_messaging");
  // No shop was opened, so nothing reports that one was left.
  EXPECT_THAT(TakeTriggers(), ElementsAre("paid", "paid"));
}

TEST_F(Shop, SaysSoWhenTheStoreIsNotUp) {
  Backend(R"({"failStore": "PurchasingUnavailable"})");
  ExpectError("PurchasingUnavailable");
  Start();
  Tap("PaymentLobbyButton");
  Tap("Package#1/Buy");
  Close("@SomethingWentWrongView", "Ok");
  EXPECT_TRUE(HasLogged("[PaymentService]: Trying to purchase item before store has been initialized"));
  Close(kShop);
  // The failed attempt does not count as a payment, so closing the shop reports "left".
  EXPECT_THAT(TakeTriggers(), ElementsAre("left"));
}

TEST_F(Shop, AnOpeningThatFailsLeavesNothingBehindButOneThatIsCancelledCountsAsLeft) {
  Start();
  ScopeExit repair = Damage("PaymentModule", "PaymentModule/PaymentPopupTemplate");
  Tap("Bar/Shop");
  Tap("Bar/PiggyBank");  // which shows that the input is free again
  Wait("@PiggyBankPopupView");
  EXPECT_FALSE(Game().tree->FindComponent<PaymentPopupItemView>());
  // An opening that failed is not reported as a shop that was left, unlike the cancelled one
  // below.
  EXPECT_THAT(TakeTriggers(), IsEmpty());

  repair.Run();
  const CancellationSource caller;
  // The piggy bank popup is still open, so this opening waits behind it and is cancelled before
  // the shop has appeared.
  const auto queued = ResolveIn<IShopViewManager>("PaymentModule")->ShowPaymentPopup("lobby", caller.Token());
  Step(0.5s);
  caller.Cancel();
  // The task must end after the cancellation, even though the popup it waited for is still open.
  Await(queued);
  Close("@PiggyBankPopupView");
  EXPECT_FALSE(Game().tree->FindComponent<PaymentPopupItemView>());
  EXPECT_THAT(TakeTriggers(), ElementsAre("left"));
}

TEST_F(Shop, PaidCoinsArriveEvenWithoutASuccessPopup) {
  Start();
  const uint64_t before = BackendCoins();
  const ScopeExit repairPiggyBank = Damage("PiggyBankModule", "PiggyModule/PaymentSuccessPopupTemplate");
  Tap("Bar/PiggyBank");
  Tap("Pot/Buy");
  WaitGone("@PiggyBankPopupView");
  WaitForBalance();

  const ScopeExit repairShop = Damage("PaymentModule", "PaymentModule/PaymentSuccessPopupTemplate");
  Tap("Bar/Shop");
  Tap("Package#6/Buy");
  // Without its success popup the shop shows the error popup, while the purchase itself stands and
  // is paid.
  Close("@SomethingWentWrongView", "Ok");
  WaitForBalance();
  // 250,000 from the piggy bank and 600,000 from the sixth package.
  EXPECT_EQ(BackendCoins(), before + 250'000 + 600'000);
}

TEST_F(Shop, CoinsBoughtStayOnThePanelWhenTheUserDataCannotBeFetchedAfterThePurchase) {
  Start();
  const uint64_t before = ShownCoins();
  ExpectError("Exception on request games-slots/user/get-user-data");
  // Fails the fetch of the user data that follows the purchase, so the panel has only the purchase
  // itself to go by.
  Backend(R"({"fail": {"path": "get-user-data", "status": 500}})");
  Tap("Bar/Shop");
  Tap("Package#6/Buy");
  Close(kShopSuccess, "Ok");
  WaitUntil([&] { return CoinsOnPanel() == before + 600'000; }, "the count-up of what was bought");
  uint64_t least = UINT64_MAX;
  // Watches 180 frames and keeps the lowest value, so even a brief dip is caught. A panel without
  // a number counts as 0 and fails too.
  for (int frame = 0; frame < 180; ++frame, Step()) least = std::min(least, CoinsOnPanel().value_or(0));
  EXPECT_EQ(BackendCoins(), before + 600'000);
  EXPECT_EQ(least, before + 600'000) << "what was bought is never counted off again";
  WaitForBalance();
}

using PiggyBank = Selling;

TEST_F(PiggyBank, ShowsItsFillAndPaysWhatItHoldsWhenItIsBought) {
  Backend(R"({"player": {"piggyBank": {"amount": 500000}}})");
  Start();
  const auto fill = [&] {
    return Wait("@PiggyBankPopupView/Frame/Bar/Fill")->GetComponent<ui::Image>()->GetFillAmount();
  };
  Tap("Bar/PiggyBank");
  // 500,000 filling a quarter puts the maximum at 2,000,000.
  EXPECT_EQ(fill(), 0.25f);
  EXPECT_EQ(Text("Pot/Prize"), "<sprite=0> 500,000");
  EXPECT_EQ(Text("Pot/Buy/Label"), "$2.99");

  // As when the replies of spins arrive behind the popup, and behind the store's dialogue.
  const auto feed = [&](uint64_t amount) {
    // The amount is set at the backend and in the client's record, as the client does not learn of
    // the backend's change by itself here.
    Control(Json::Object({{"player", Json::Object({{"piggyBank", Json::Object({{"amount", amount}})}})}}));
    Edit<UserDataDto>([amount](UserDataDto& user) { user.piggyBank.amount = amount; });
  };
  feed(505'000);
  Tap("Pot/Buy");
  Wait("@LoadingPopupView");
  // The second feed is only of use before the validation is sent, so the test stops here if it is
  // already out.
  ASSERT_THAT(Requests(kValidation), IsEmpty());
  feed(510'000);
  Wait(kPiggySuccess);
  // The popup follows the amount held when the purchase was validated, not the 505,000 at the time
  // of the tap.
  EXPECT_EQ(Text(std::string(kPiggySuccess) + "/Frame/Amount"), "<sprite=0> 510,000");
  Close(kPiggySuccess, "Ok");
  WaitForBalance();

  // With a maximum of 0 there is no share to work out, and the bar must be empty.
  Edit<UserDataDto>([](UserDataDto& user) { user.piggyBank.maxPiggyBank = 0; });
  Tap("Bar/PiggyBank");
  EXPECT_EQ(fill(), 0);
}

TEST_F(PiggyBank, PromisesAndAddsThePotThatWasPaidAndNotTheFullerOneThatFollowsTheSale) {
  Backend(R"({"player": {"piggyBank": {"amount": 2500}}})");  // and a new pot starts at 250,000
  Start();
  const uint64_t before = ShownCoins();
  Tap("Bar/PiggyBank");
  Tap("Pot/Buy");
  Wait(kPiggySuccess);
  // Makes sure that the new pot has already replaced the old one in the client's data; otherwise
  // the 2,500 below would prove nothing.
  ASSERT_EQ(Resolve<ISessionStorage<UserDataDto>>()->DataOrEmpty()->piggyBank.amount, 250'000u);
  EXPECT_EQ(Text(std::string(kPiggySuccess) + "/Frame/Amount"), "<sprite=0> 2,500");
  Close(kPiggySuccess, "Ok");
  Step(3s);  // longer than the coins count
  EXPECT_EQ(ShownCoins(), before + 2'500);
  EXPECT_EQ(BackendCoins(), before + 2'500);
}

using SpecialOffer = Selling;

TEST_F(SpecialOffer, FollowsAShopThatWasLeftWithoutAPurchaseFromTheSecondLoginOn) {
  Backend(R"({"loud": ["specialOffers"]})");
  Start();
  // This is the first login, so no offer is available yet.
  EXPECT_FALSE(Await(Bus()->FireAsync(GetSpecialOfferConfigRequest{})).IsAvailable);

  Quit();
  Start();
  Tap("Bar/Shop");
  // Leaving the shop without a purchase brings up the offer, which the next Close waits for.
  Close(kShop);
  Close(kOffer);
  EXPECT_THAT(Requests(kValidation), IsEmpty());

  Tap("Bar/Shop");
  Tap("Package#6/Buy");
  Close(kShopSuccess, "Ok");
  WaitForBalance();
  // A shop that was left after a payment must not be followed by the offer.
  EXPECT_FALSE(IsVisible(kOffer));
}

TEST_F(SpecialOffer, ChoosesItsVariantAfreshForEveryRequest) {
  WithOffers();
  Start();
  struct Case {
    const char* what;
    std::pair<int, int> puzzleWindow, defaultWindow;  // hours from now
    std::optional<bool> puzzleCompleted;
    // The popup's name and the amount on it, parted by a space; empty when no offer may appear.
    std::string shown;
    bool puzzlePictureMissing = false;
  };
  const auto content = Resolve<ISessionStorage<ExternalContentDto>>();
  // An open puzzle offer wins while its event is not completed, and a completed event gives way to
  // the default offer. With no event at all an open puzzle window yields nothing, although the
  // default window is open as well.
  for (const Case& each : std::vector<Case>{
           {"both open", {0, 1}, {0, 1}, false, "MainPopup 1,111"},
           {"puzzle completed", {0, 1}, {0, 1}, true, "AlternativePopup 2,222"},
           {"only the completed puzzle's", {0, 1}, {1, 2}, true, ""},
           {"the puzzle's just closed", {-1, 0}, {0, 1}, std::nullopt, "AlternativePopup 2,222"},
           {"no puzzle event", {0, 1}, {0, 1}, std::nullopt, ""},
           {"a puzzle picture still missing", {1, 2}, {0, 1}, false, "", true},
       }) {
    SCOPED_TRACE(each.what);
    const auto offer = [now = Resolve<IClock>()->UtcNow()](std::pair<int, int> window, uint64_t coins) {
      // The second coin entry must not be added: the popup shows 1,111 and not 1,116.
      return SpecialOfferConfigDto{.offer = {.prize = {{"coin", coins}, {"coin", 5}}},
                                   .availableFrom = now + std::chrono::hours(window.first),
                                   .availableTo = now + std::chrono::hours(window.second)};
    };
    Edit<AppInfoDto>([&](AppInfoDto& info) {
      // The puzzle offer comes first and the default offer second.
      info.specialOfferConfigDto = {offer(each.puzzleWindow, 1111), offer(each.defaultWindow, 2222)};
    });
    Edit<UserDataDto>([&](UserDataDto& user) {
      user.gameEvents.Puzzle.reset();
      if (each.puzzleCompleted) user.gameEvents.Puzzle.emplace().eventCompleted = *each.puzzleCompleted;
    });
    // The content stored here is not taken back, so a case that needs it has to stay last or it
    // would affect those after it.
    if (each.puzzlePictureMissing) {
      content->UpdateStorage(Make<ExternalContentDto>(ExternalContentDto::ReadJson(Json::Parse(
          R"({"externalAssets": {"piece": {"key": "piece", "hash": "1", "assetType": "sprite", "assetTag": "puzzle"}}})"))));
    }

    // The request and the popup choose separately, and both must come to the same result.
    const auto config = Bus()->FireAsync(GetSpecialOfferConfigRequest{});
    Bus()->Fire(SpecialOfferPopupShouldBeOpenSignal{});
    Step(0.6s);
    EXPECT_EQ(config.GetResult().IsAvailable, !each.shown.empty());
    ASSERT_EQ(IsVisible(kOffer), !each.shown.empty());
    if (each.shown.empty()) continue;
    const std::string popup = "PuzzleSpecialOffer" + each.shown.substr(0, each.shown.find(' '));
    // The space before the amount makes the whole number match and not just its last digits.
    EXPECT_THAT(each.shown, testing::EndsWith(" " + Text(popup + "/Frame/Amount")));
    Close(kOffer);
  }
}

TEST_F(SpecialOffer, LeavesTheLobbyUsableWithoutItsPictures) {
  WithOffers();
  Backend(R"({"fail": {"path": "special_offer_lobby_button.png", "status": 404}})");
  ExpectError("404");
  Start();
  EXPECT_FALSE(Game().tree->FindComponent<offers::PuzzleSpecialOfferButtonView>());

  const auto banner = Await(Bus()->FireAsync(GetSpecialOfferBannerRequest{})).banner;
  // An empty list of content, so the popup opened from the banner finds none of its pictures.
  Resolve<ISessionStorage<ExternalContentDto>>()->UpdateStorage(Make<ExternalContentDto>());
  ExpectError("Something went wrong in main popup. Message = $The backend lists no external asset");
  ExpectError("_popup_button_close\"");  // looked up first of the three
  banner->GetComponent<ui::Button>()->onClick();
  // The failed opening must not leave the input blocked, which the piggy bank shows by opening.
  Tap("Bar/PiggyBank");
  Wait("@PiggyBankPopupView");
  EXPECT_FALSE(IsVisible(kOffer));
}

}  // namespace
}  // namespace journeys
