#pragma once

#include <string>

namespace contracts {

/// A button or banner that another module offers the lobby.
struct LobbyExternalButtonDto {
  int index = 0;  // its place among the lobby's buttons or banners
  int priority = 0;
  std::string buttonId;
};

/// Whose object goes to a place. Any other id names the banner of an in-app message.
struct LobbyButtonIds {
  static constexpr char kDailyBonusButton[] = "daily_bonus_lobby_button";
  static constexpr char kMissionsButton[] = "missions_lobby_button";
  static constexpr char kPaymentsButton[] = "payments_lobby_button";
  static constexpr char kPaymentsBanner[] = "payments_lobby_banner";
  static constexpr char kMinigamesButton[] = "minigames_lobby_button";
  static constexpr char kMinigamesBanner[] = "puzzle_banner";
  static constexpr char kSpecialOfferButton[] = "special_offer_lobby_button";
  static constexpr char kSpecialOfferBanner[] = "special_offer_banner";
};

}  // namespace contracts
