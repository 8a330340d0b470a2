/*
 * Builds the two large records that the client reads, one about the player and one about the app,
 * and answers the routes that no feature owns. Each record starts with its members empty or
 * switched off, and the active features then overwrite their parts in list order, so a later
 * feature sees what an earlier one wrote. Receipts run the other way: a purchase is recorded,
 * handed to the feature that sells the product, and then announced to the active features.
 */
#include "backend/frame/account.h"

#include <algorithm>

#include "backend/slots/levels.h"

namespace backend {
namespace {

Json BalanceRecord(const Player& player, Balance balance) {
  const uint64_t amount = player.Amount(balance);
  return {{"value", amount}, {"text", std::to_string(amount)}};
}

Json ExternalContent(Call& call) {
  Json content = {{"externalAssets", Json::object()}, {"externalTexts", Json::object()}};
  for (Feature* feature : call.Features()) feature->WriteExternalContent(call, content);
  return content;
}

// The first active feature in list order that lists the product wins. A seller that is switched
// off is not found, because `Features` leaves it out, and the result is then null.
Feature* SellerOf(Call& call, const std::string& product) {
  for (Feature* feature : call.Features()) {
    if (std::ranges::count(feature->Products(call), product)) return feature;
  }
  return nullptr;
}

/// No money moves, so any token is good, but only once: a client that missed the reply may safely ask again.
Answer ValidateReceipt(Call& call) {
  const std::string product = call.fields.Text("product_id");
  // False means that this token was already recorded for this player and product, so the repeat
  // gets the same empty success without a second delivery.
  if (!call.world.database.RecordPurchase(call.fields.Text("token"), call.player, product)) return {};
  Feature* seller = SellerOf(call, product);
  // The token is already recorded here, so this has to be a Refusal: what an Answer with errors
  // changed would still be stored, and the token would count as used.
  if (!seller) throw Refusal(kBadRequest, "Unknown product " + product);
  seller->Deliver(call, product);
  for (Feature* feature : call.Features()) feature->AfterPurchase(call, product);
  return {};
}

}  // namespace

Json UserData(Call& call) {
  const Player& player = call.player;
  const Json noBonus = {{"isAvailable", false}, {"amount", 0}};
  // The client asks again when a countdown runs out, so those of absent features must stay ahead.
  const int64_t later = call.Midnight() + kDay;
  // `later` is the second midnight from now, so more than one day and at most two days ahead. The
  // balances and level are copied as they are at this moment, so changes to the player must come
  // first.
  Json userData = {
      {"balances",
       {{"wheel", BalanceRecord(player, Balance::Wheels)},
        {"coin", BalanceRecord(player, Balance::Coins)},
        {"wheel_premium", BalanceRecord(player, Balance::PremiumWheels)}}},
      {"welcomeBonus", noBonus},
      {"welcomeBackBonus", noBonus},
      {"dailyGifts",
       {{"isAvailable", false},
        {"currentDay", 1},
        {"pendingGifts", Json::array()},
        {"roundGifts", Json::array()},
        {"round", 1}}},
      {"games", Json::object()},
      {"gamesOrder", Json::array()},
      {"freeCoins",
       {{"daily", {{"isAvailable", false}, {"availableAt", later}, {"amount", 0}}},
        {"hourly",
         {{"isAvailable", false}, {"availableAt", later}, {"amount", 0}, {"nextPrizeNumber", 1}, {"type", "coin"}}}}},
      {"level",
       {{"level", player.Level()}, {"levelXp", player.state.at("xp")}, {"nextLevelXp", XpToLeave(player.Level())}}},
      {"piggyBank",
       {{"minPiggyBank", 0},
        {"maxPiggyBank", 0},
        {"amount", 0},
        {"percent", 0},
        {"price", 0},
        {"productIdentifier", ""}}},
      {"offers", Json::object()},
      {"missions", {{"endAt", later}, {"list", Json::array()}}},
      {"gameEvents", Json::object()},
      {"wheelPremium", {{"amount", 0}, {"price", 0}, {"rokuProductIdentifier", ""}}},
  };
  for (Feature* feature : call.Features()) feature->WriteUserData(call, userData);
  return userData;
}

Json AppInfo(Call& call) {
  Json appInfo = {
      {"offers", {{"availableOffers", Json::array()}}},
      {"backendApiInfo", {{"slotApiInfo", Json::array()}, {"bonusGameApiInfo", Json::array()}}},
      {"gameEvents", Json::object()},
      {"specialOffers", Json::object()},
      {"rateUsDto", {{"isAvailable", false}, {"minStarsCount", 0}, {"storeUrl", ""}}},
  };
  for (Feature* feature : call.Features()) {
    for (const std::string& product : feature->Products(call)) {
      appInfo["offers"]["availableOffers"].push_back({{"offerId", product}, {"offerType", "Consumable"}});
    }
    // Runs once the feature's own products are in the offer list, so the hook can still change
    // them. Products of later features are not there yet.
    feature->WriteAppInfo(call, appInfo);
  }
  return appInfo;
}

void AddAccountRoutes(Routes& routes) {
  auto acknowledge = [](Call&) { return Answer{}; };
  routes["games-slots/user/get-user-data"] = acknowledge;
  routes["games-slots/user/store-user-push-data"] = acknowledge;
  routes["games-slots/bi/lobby-loaded"] = acknowledge;
  routes["games-slots/bi/slot-loaded"] = acknowledge;
  routes["games-slots/slot/get-app-info"] = [](Call& call) { return Answer{AppInfo(call)}; };
  routes["games-slots/slot/get-app-ui-config"] = [](Call& call) { return Answer{ExternalContent(call)}; };
  routes["subscription-v1/subscription/add-googleplay-subscription"] = ValidateReceipt;
}

}  // namespace backend
