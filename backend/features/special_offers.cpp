/*
 * Advertises and delivers two coin offers taken from the rules. OnLogin counts logins, and
 * WriteAppInfo shows the offers from the second one on, adding the puzzle offer only when the user
 * data contains the puzzle event. Deliver doesn't depend on that display and credits whichever of
 * the two products was bought.
 */
#include <array>
#include <ctime>

#include "backend/frame/account.h"
#include "backend/frame/feature.h"

namespace backend {
namespace {

// Each name is both the asset's key and the picture's name under "offers/".
constexpr std::array kPictures{"special_offer_lobby_button",
                               "special_offer_banner_main",
                               "special_offer_banner_complete",
                               "special_offer_main_popup_background",
                               "special_offer_main_popup_button_close",
                               "special_offer_main_popup_button_buy",
                               "special_offer_complete_popup_background",
                               "special_offer_complete_popup_button_close",
                               "special_offer_complete_popup_button_buy"};

// Formats Unix seconds as UTC: 0 becomes 1970-01-01T00:00:00Z. That takes 20 characters and the
// terminating zero, which fits the 32. gmtime_r fills the local `parts` instead of a shared
// buffer.
std::string DateTime(std::time_t time) {
  std::tm parts{};
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%FT%TZ", gmtime_r(&time, &parts));
  return text.data();
}

Json OfferRecord(const Rules::Offer& offer, int64_t from, int64_t to) {
  return {{"availableFrom", DateTime(from)},
          {"availableTo", DateTime(to)},
          {"bonusAmount", offer.coins},
          {"offer", {{"id", offer.product}, {"offer", {{"name", offer.name}, {"price", offer.price}}}}}};
}

/// Offers returning players twice the shop's coins for the price: one offer goes with the puzzle, the other always
/// runs.
class SpecialOffers : public Feature {
 public:
  SpecialOffers() : Feature("specialOffers") {}

  Json NewState(Call&) override { return {{"logins", 0}}; }

  void OnLogin(Call& call) override { State(call)["logins"] = Logins(call) + 1; }

  void WriteAppInfo(Call& call, Json& appInfo) override {
    // The first login makes the count 1, so a new player sees no offer until the next login.
    if (IsQuiet(call) || Logins(call) < 2) return;
    // Both windows are derived anew on each call, so the default offer's seven days move along
    // with the date and don't run out.
    const int64_t today = call.Midnight() - kDay;
    appInfo["specialOffers"]["Default"] = OfferRecord(call.world.rules.defaultOffer, today, today + 7 * kDay);
    // Only for today, since the client shows neither offer if this one outlasts the puzzle.
    if (UserData(call).at("gameEvents").contains("Puzzle")) {
      // Puzzle leaves its entry out while it is quiet, and this offer then disappears with it.
      appInfo["specialOffers"]["Puzzle"] = OfferRecord(call.world.rules.puzzleOffer, today, today + kDay);
    }
  }

  /// Not tagged "puzzle": offers wait for those pictures, which nobody preloads while the puzzle is off.
  void WriteExternalContent(Call& call, Json& content) override {
    for (const std::string key : kPictures) {
      content["externalAssets"][key] = call.PictureAsset(key, "offers/" + key, "specialOffers", false);
    }
  }

  std::vector<std::string> Products(Call& call) override {
    return {call.world.rules.puzzleOffer.product, call.world.rules.defaultOffer.product};
  }

  void Deliver(Call& call, const std::string& product) override {
    const Rules& rules = call.world.rules;
    // Everything but the puzzle product counts as the default offer, which holds as long as
    // Products lists just these two. The coins are the unscaled amount that OfferRecord shows.
    const Rules::Offer& offer = product == rules.puzzleOffer.product ? rules.puzzleOffer : rules.defaultOffer;
    call.player.Credit(Balance::Coins, offer.coins);
  }

 private:
  int64_t Logins(Call& call) const { return State(call).at("logins"); }
};

}  // namespace

std::unique_ptr<Feature> MakeSpecialOffers() {
  return std::make_unique<SpecialOffers>();
}

}  // namespace backend
