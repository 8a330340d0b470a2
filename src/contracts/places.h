#pragma once

namespace contracts {

/// Where a shop, a purchase or a piece of an event's look was asked for.
struct Places {
  static constexpr char kBuyCoins[] = "buy_coins";
  static constexpr char kSale[] = "sale";
  static constexpr char kSlot[] = "slot";
  static constexpr char kLobby[] = "lobby";
  static constexpr char kShop[] = "shop";
  static constexpr char kInApp[] = "in_app";                     // the shop, opened by a message
  static constexpr char kInAppMessaging[] = "in_app_messaging";  // a purchase made from a message
};

}  // namespace contracts
