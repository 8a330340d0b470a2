/*
 * Composes the in-app messages that a client fetches and sells the coin offer that one of them
 * shows. Hooks count logins and purchases in the player's state. Each fetch builds all the
 * messages afresh from those counts, the coin balance and the user data. Conditions decide only
 * whether a message gets a trigger, so a message without one is still in the list and can be
 * opened from another.
 */
#include "backend/frame/account.h"
#include "backend/frame/feature.h"

namespace backend {
namespace {

constexpr char kOfferProduct[] = "message_offer";  // its price is painted on its button: see content/inapp/bundle.json
// The amount is also written out in the text of the "offer" message, so the two must change
// together.
constexpr uint64_t kOfferCoins = 1'500'000;

Json Rect(int x, int y, int width, int height) {
  return {{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

Json Trigger(const char* type) {
  return {{"triggerType", type}};
}

// Limits the message to one showing in the player's lifetime; the id tells which message the limit
// counts.
Json Once(const char* type, const char* messageId) {
  return {{"triggerType", type}, {"limitType", "lifetime"}, {"limitValue", 1}, {"thisInAppMessageId", messageId}};
}

/// Sample messages, which between them use every click action. A new player meets them only through the banner.
class InAppMessages : public Feature {
 public:
  InAppMessages() : Feature("inAppMessages") {}

  Json NewState(Call&) override { return {{"logins", 0}, {"purchases", 0}}; }

  void AddRoutes(Routes& routes) override {
    routes["games-slots/slot/get-in-app-config"] = [this](Call& call) {
      // When the feature is off, the messages are not built at all.
      return Answer{
          {{"isFeatureAvailable", !IsOff(call)}, {"inAppMessages", IsOff(call) ? Json::array() : Messages(call)}}};
    };
  }

  void OnLogin(Call& call) override { Increment(call, "logins"); }
  void AfterPurchase(Call& call, const std::string&) override { Increment(call, "purchases"); }

  std::vector<std::string> Products(Call&) override { return {kOfferProduct}; }
  // The product needs no check, as this feature sells only one.
  void Deliver(Call& call, const std::string&) override { call.player.Credit(Balance::Coins, kOfferCoins); }

 private:
  int64_t Count(Call& call, const char* what) const { return State(call).at(what); }
  void Increment(Call& call, const char* what) { State(call)[what] = Count(call, what) + 1; }

  Json Messages(Call& call) const {
    // The login hook has already counted the current login, so the first session sees 1 and gets
    // no triggers. They start with the second login.
    const bool mayInterrupt = !IsQuiet(call) && Count(call, "logins") > 1;
    const bool hasPaid = Count(call, "purchases") > 0;
    const bool isLow = call.player.Amount(Balance::Coins) < 50'000;
    // Looks in the user data for the puzzle, so the message is triggered only while that event is
    // listed there.
    const bool hasPuzzle = UserData(call).at("gameEvents").contains("Puzzle");
    const Json reward = Json::array({{{"balanceCode", "coins"}, {"amount", kOfferCoins}}});

    Json messages = Json::array();
    const auto add = [&](const std::string& id, const char* text, Json action, bool applies = false,
                         Json trigger = {}) {
      // The reference is good only until the next `emplace_back`, so the message is finished
      // within this call.
      Json& message = messages.emplace_back(Message(call, id, text));
      // The size already includes this message: "news" gets 1, "lumivar" gets 2, and so on in the
      // order of the calls below.
      message["priority"] = messages.size();
      if (!action.is_null()) message["inAppMessageActionData"] = std::move(action);
      // Both must hold: `applies` is the message's own condition, `mayInterrupt` the one common to
      // all.
      if (mayInterrupt && applies) message["inAppMessageActivationTriggers"].push_back(std::move(trigger));
    };
    add("news", "The lanterns are lit and the festival has begun. Come and see!",
        {{"action", "openInApp"}, {"inAppMessageId", "lumivar"}}, true, Once("login", "news"));
    // Has no trigger and is reached through the click on "news", whose action names this id.
    add("lumivar", "Raise your bet in Lumivar and collect fortune cookies for its bonus game.",
        {{"action", "openSlot"}, {"openSlotId", SlotId(call, "Lumivar")}});
    add("puzzle", "Every spin can bring a piece. Finish the picture for the grand prize!", {{"action", "openPuzzle"}},
        hasPuzzle, Once("back_to_lobby", "puzzle"));
    add("shop", "Free coins wait in the shop every day.", {{"action", "openPaymentShop"}}, isLow,
        Trigger("back_to_lobby"));
    add("offer", "Just for you: <sprite=0> 1,500,000 at a special price.",
        {{"action", "openOffer"}, {"offerId", kOfferProduct}, {"reward", reward}}, isLow && !hasPaid,
        Trigger("payment_close"));
    // The empty action becomes null and is left out. A list fetched before the first purchase
    // carries the trigger; those fetched after it do not.
    add("thanks", "Your coins have arrived.\nMay the reels be kind to you!", {}, !hasPaid, Trigger("payment_success"));

    // `front` is "news", which must therefore stay the first message added.
    AddPicture(call, messages.front(), "bannerRenderer", "news_banner", Rect(0, 0, 0, 0));
    return messages;
  }

  static Json Message(Call& call, const std::string& id, const char* text) {
    const Json label = {{"text", text}, {"rect", Rect(0, -76, 580, 84)}};
    Json message = {{"id", id},
                    {"availableFrom", call.Midnight() - 2 * kDay},
                    {"availableTo", call.Midnight() + 7 * kDay},
                    {"inAppMessageActivationTriggers", Json::array()},
                    {"contentData", {{"textRenderers", Json::array({label})}}}};
    // Background and button are named after the id, so a new message needs pictures of those
    // names. The close button is shared by all.
    AddPicture(call, message, "backgroundRenderer", id + "_background", Rect(0, 0, 800, 540));
    AddPicture(call, message, "ctaRenderer", id + "_button", Rect(0, -184, 320, 92));
    AddPicture(call, message, "closeRenderer", "close", Rect(362, 212, 76, 78));
    return message;
  }

  // Enters the picture twice under one key: as an asset to load and as the place where it is
  // drawn. Both entries must use the same key for the client to match them.
  static void AddPicture(Call& call, Json& message, const char* renderer, const std::string& picture, Json rect) {
    const std::string key = "in_app_" + picture;
    message["externalAssets"].push_back(call.PictureAsset(key, "inapp/" + picture, "inApp"));
    message["contentData"][renderer].push_back({{"assetKey", key}, {"type", "Default"}, {"rect", std::move(rect)}});
  }

  static std::string SlotId(const Call& call, std::string_view name) {
    for (const SlotRules& slot : call.world.rules.slots) {
      if (slot.name == name) return slot.id;
    }
    return "";
  }
};

}  // namespace

std::unique_ptr<Feature> MakeInAppMessages() {
  return std::make_unique<InAppMessages>();
}

}  // namespace backend
