/*
 * Checks how in-app messages from the backend's configuration are chosen, ordered, limited and
 * acted on. A test builds messages as JSON, Configure makes each fetch of the configuration return
 * them, and the popups are then read by their text, which equals the message's id. Configure has
 * to come before the login or the fetch that should see it.
 */
#include "platform/text/format.h"
#include "tests/journeys/journey.h"

namespace journeys {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kConfigPath[] = "get-in-app-config";
constexpr char kAction[] = "DynamicPopup/Frame/Action";
constexpr char kClose[] = "DynamicPopup/Frame/Close";
constexpr char kText[] = "DynamicPopup/Frame/Message";

class InAppJourney : public Journey {
 protected:
  InAppJourney() { Backend(R"({"quiet": true})"); }

  /// A message for the login, whose text is its id. `changes` replaces members.
  Json Message(const std::string& id, std::string_view changes = "{}") {
    // A valid message that stays available far into the future. The first action button names an
    // asset that the message does not have, so the second, with "picture", is the one to appear.
    Json message = Json::Parse(R"({
      "availableTo": 99999999999, "inAppMessageActivationTriggers": [{"triggerType": "login"}],
      "contentData": {
        "textRenderers": [{"rect": {"y": 40}}], "backgroundRenderer": [{"assetKey": "picture"}],
        "ctaRenderer": [{"assetKey": "other", "type": "focused"}, {"assetKey": "picture", "rect": {"x": 100, "y": -150}}],
        "closeRenderer": [{"assetKey": "picture", "type": "DEFAULT", "rect": {"x": 300, "y": 200, "width": 50, "height": 40}}]}})");
    message.Set("id", id);
    message["contentData"]["textRenderers"][0].Set("text", id);
    message.Set("externalAssets", Json::Array({Picture("close")}));
    // The parsed changes are held in the loop's own variable because the members are read from
    // them while it runs. They replace whole top-level members without merging, so a new
    // "contentData" would lose the renderers above.
    for (const Json replaced = Json::Parse(changes); const auto& [key, value] : replaced.Members())
      message.Set(key, value);
    return message;
  }

  // Each picture has the key that the renderers ask for; the file tells them apart and also serves
  // as the hash.
  Json Picture(const std::string& file) {
    return Json::Object({{"key", "picture"},
                         {"hash", file},
                         {"assetType", "sprite"},
                         {"url", settings->backendUrl + "content/pictures/inapp/" + file + ".png"}});
  }

  void Configure(std::initializer_list<Json> messages) {
    const Json configuration =
        Json::Object({{"data.actionData", Json::Object({{"inAppMessages", Json::Array(messages)}})}});
    // Clears the earlier faults first, so a second call replaces the first configuration. With
    // times at -1 the rewrite never runs out and also holds after a restart.
    Control(Json::Object({{"clearFaults", true},
                          {"rewrite", Json::Object({{"path", kConfigPath}, {"times", -1}, {"set", configuration}})}}));
  }

  // Doubled braces are literal ones for Format, so the action lands inside a single JSON object.
  static std::string Action(std::string_view action) { return Format(R"({{"inAppMessageActionData": {0}}})", action); }

  /// Closes the messages as they come, and gives their texts.
  std::vector<std::string> ReadAll() {
    StartInLobby();
    std::vector<std::string> texts;
    // Half a second passes before each look, to let the next message appear after the last was
    // closed. The loop ends at the first look that finds none.
    for (Step(500ms); IsVisible(kClose); Step(500ms)) {
      texts.push_back(Text(kText));
      Tap(kClose);
    }
    return texts;
  }
};

TEST_F(InAppJourney, CurrentCompleteMessagesShowByPriorityAndABrokenOneStopsNoOther) {
  Json notFound = Message("404", R"({"priority": 1})");
  notFound.Set("externalAssets", Json::Array({Picture("nowhere")}));
  // Lower priorities come first and equal ones keep their order, hence -1, 5, 5. The second 5 has
  // its trigger twice but shows once. The others drop out: a missing picture, a period that is
  // over or still to come, another trigger, or no assets.
  Configure(
      {Message("first 5", R"({"priority": 5})"), Message("-1", R"({"priority": -1})"), notFound,
       Message(
           "second 5",
           R"({"priority": 5, "inAppMessageActivationTriggers": [{"triggerType": "login"}, {"triggerType": "login"}]})"),
       Message("over", R"({"availableTo": 1})"), Message("to come", R"({"availableFrom": 99999999998})"),
       Message("elsewhere", R"({"inAppMessageActivationTriggers": [{"triggerType": "back_to_lobby"}]})"),
       Message("no assets", R"({"externalAssets": []})")});
  ExpectError("404");
  ExpectError("In-app message no assets lacks");

  Wait(kAction);
  EXPECT_EQ(Find(kAction)->GetPosition(), (Vec2{100, -150}));
  // The button's rect gives a place but no size, unlike that of the close button.
  EXPECT_EQ(Find(kAction)->GetSize(), (Vec2{320, 92}));
  EXPECT_EQ(Find(kClose)->GetSize(), (Vec2{50, 40}));
  EXPECT_THAT(ReadAll(), ElementsAre("-1", "first 5", "second 5"));
}

TEST_F(InAppJourney, LifetimeLimitsHoldOverRestartsAndASceneChangeUsesUpNoShow) {
  // The limit is part of the trigger and names the message whose shows it counts.
  const auto limited = [this](const std::string& id, int shows) {
    return Message(id, Format(R"({{"inAppMessageActivationTriggers": [{{"triggerType": "login", "limitType": "lifetime",
                                   "limitValue": {1}, "thisInAppMessageId": "{0}"}}]}})",
                              id, shows));
  };
  Configure({limited("twice", 2), limited("once", 1)});
  Wait(kClose);
  // "twice" is on screen now, which uses one of its two shows. "once" is still waiting behind it
  // and must lose nothing when the scene goes.
  Await(Game().tree->ReplaceScene("Elsewhere"));
  Step(500ms);

  Quit();
  EXPECT_THAT(ReadAll(), ElementsAre("twice", "once"));
  Quit();
  // Both limits are now reached: two shows for the one, the first included, and one for the other.
  EXPECT_THAT(ReadAll(), IsEmpty());
}

TEST_F(InAppJourney, EachClickActionLeadsWhereItSays) {
  const std::string lumivar = "9be77634-8786-4d06-be6d-f179737b5475";
  Json hidden = Message("shop", Action(R"({"action": "openPaymentShop"})"));
  // Without a trigger this message can only be reached through the link.
  hidden.Remove("inAppMessageActivationTriggers");
  Json slot = Message("slot", Action(R"({"action": "openSlot", "openSlotId": ")" + lumivar + "\"}"));
  slot.Set("inAppMessageActivationTriggers", Json::Parse(R"([{"triggerType": "payment_success"}])"));
  Json offer = Message(
      "offer",
      Action(
          R"({"action": "openOffer", "offerId": "message_offer", "reward": [{"type": "coins", "amount": 1500000}]})"));
  offer.Set("inAppMessageActivationTriggers", Json::Parse(R"([{"triggerType": "payment_close"}])"));
  // The actions form a chain: the unknown one only logs an error, the link opens the shop message,
  // and that opens the shop. Closing the shop triggers the offer, and the purchase triggers the
  // slot message.
  Configure({Message("unknown", Action(R"({"action": "OpenPuzzle"})")),
             Message("link", Action(R"({"action": "openInApp", "inAppMessageId": "shop"})")), hidden, offer, slot});
  ExpectError("Can't cast in app message OpenPuzzle");

  for (const char* text : {"unknown", "link", "shop"}) {
    WaitForText(kText, text);
    Tap(kAction);
  }
  Step(600ms);  // while it springs in, its corner moves from under a finger
  Tap("@ShopPopupView/Frame/Close");
  WaitForText(kText, "offer");
  Tap(kAction);
  // The purchase has to report that it came from a message.
  EXPECT_EQ(WaitForRequest("subscription/").body["place"], "in_app_messaging");
  Tap("@PaymentSuccessPurchasePopup/Frame/Ok");
  WaitForText(kText, "slot");
  WaitForBalance();
  Tap(kAction);
  WaitUntil([&] { return HasLogged("Started loading slot Lumivar"); });
}

TEST_F(InAppJourney, AMessageOpensThePuzzleBoard) {
  Backend(R"({"loud": ["puzzle"]})");
  Configure({Message("puzzle", Action(R"({"action": "openPuzzle"})"))});
  WaitForText(kText, "puzzle");
  Tap(kAction);
  Wait("@PuzzleMainPopupView");
}

TEST_F(InAppJourney, AFailedFetchLeavesTheStoredConfigurationInForce) {
  // Fetched at the login and stored, but not shown until the player comes back to the lobby.
  Configure({Message("kept", R"({"inAppMessageActivationTriggers": [{"triggerType": "back_to_lobby"}]})")});
  StartInLobby();
  ExpectError("Exception on request games-slots/slot/get-in-app-config");

  // "kept" is not in this configuration, so it could not appear below if this one were taken over.
  // The null action is what makes it fail.
  Configure({Message("fine"), Message("unreadable", Action("null"))});
  Tap("DenkaroTile");
  WaitTappable("SpinButton");
  // Now the answer lacks the whole configuration, a second way for the fetch to fail.
  Backend(R"({"clearFaults": true, "rewrite": {"path": "get-in-app-config", "remove": ["data.actionData"]}})");
  Tap("Bar/Back");
  WaitForText(kText, "kept");
  // One good fetch and two failed ones.
  EXPECT_EQ(Requests(kConfigPath).size(), 3u);
}

TEST_F(InAppJourney, ABannerOpensItsMessageOnceAndABrokenOneDoesNotHoldUpTheLobby) {
  // The trigger list is empty, so the banner is the only way to the message.
  const auto withBanner = [this](const std::string& id, std::string_view renderers) {
    Json message = Message(id, R"({"inAppMessageActivationTriggers": []})");
    message["contentData"].Set("bannerRenderer", Json::Parse(renderers));
    return message;
  };
  // The first has no banner to draw and the second names an asset it lacks; the third must still
  // get its banner.
  Configure({withBanner("empty", "[]"), withBanner("lost", R"([{"assetKey": "lost"}])"),
             withBanner("sound", R"([{"assetKey": "picture"}])")});
  ExpectError("lacks the asset of its banner");

  WaitTappable("@InAppMessagingBannerView", 40s);
  TapNow("@InAppMessagingBannerView");
  // A second tap at once, if the banner still takes it, must not queue the message again.
  if (IsTappable("@InAppMessagingBannerView")) TapNow("@InAppMessagingBannerView");
  EXPECT_THAT(ReadAll(), ElementsAre("sound"));
}

}  // namespace
}  // namespace journeys
