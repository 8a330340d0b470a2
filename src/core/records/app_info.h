#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/date_time.h"
#include "core/records/user_data.h"
#include "core/rewards/rewards.h"

// The backend's configuration of the application: store products, the URLs of slots and bonus games, and events.

namespace core {

struct AppInfoOfferDto {
  std::string offerId;
  std::string offerType;  // a product type, as the store names it

  void Fields(auto& field) {
    field("offerId", offerId);
    field("offerType", offerType);
  }
};

struct AppInfoOffersDto {
  std::vector<AppInfoOfferDto> availableOffers;

  void Fields(auto& field) { field("availableOffers", availableOffers); }
};

struct SlotApiInfoDto {
  std::string slotId;
  std::string spinUrl;

  void Fields(auto& field) {
    field("slotId", slotId);
    field("spinUrl", spinUrl);
  }
};

enum class BonusGameApiInfoType { Pick, Wheel };

struct BonusGameApiInfoDtoBase {
  std::string slotId;
  BonusGameApiInfoType gameType = BonusGameApiInfoType::Pick;

  virtual ~BonusGameApiInfoDtoBase() = default;
  virtual Json WriteJson() const = 0;

  void Fields(auto& field) {
    field("slotId", slotId);
    field("gameType", gameType);
  }
};

struct PickBonusGameApiInfoDto : BonusGameApiInfoDtoBase {
  std::string selectUrl;

  Json WriteJson() const override;

  void Fields(auto& field) {
    BonusGameApiInfoDtoBase::Fields(field);
    field("selectUrl", selectUrl);
  }
};

struct WheelBonusGameApiInfoDto : BonusGameApiInfoDtoBase {
  std::string selectUrl;
  std::string getUrl;

  Json WriteJson() const override;

  void Fields(auto& field) {
    BonusGameApiInfoDtoBase::Fields(field);
    field("selectUrl", selectUrl);
    field("getUrl", getUrl);
  }
};

/// Reads each entry as the record of its "gameType". One of an unknown type is logged and left null.
struct BonusGameApiInfoConverter {
  static std::vector<Ref<const BonusGameApiInfoDtoBase>> ReadJson(const Json& json);
};

struct BackendApiInfoDto {
  std::vector<SlotApiInfoDto> slotApiInfo;
  std::vector<Ref<const BonusGameApiInfoDtoBase>> bonusGameApiInfo;

  /// The first entry of that slot, or null.
  const SlotApiInfoDto* FindSlot(std::string_view slotId) const;
  const BonusGameApiInfoDtoBase* FindBonusGame(std::string_view slotId) const;

  void Fields(auto& field) {
    field("slotApiInfo", slotApiInfo);
    field("bonusGameApiInfo", bonusGameApiInfo, BonusGameApiInfoConverter{});
  }
};

struct RateUsDto {
  bool isAvailable = false;
  int minStarsCount = 0;  // a lower rating opens the support mail in place of the store page
  std::string storeUrl;

  void Fields(auto& field) {
    field("isAvailable", isAvailable);
    field("minStarsCount", minStarsCount);
    field("storeUrl", storeUrl);
  }
};

/// Where a button or banner goes in the lobby.
struct ButtonConfigDto {
  int index = 0;
  std::string buttonId;
  int priority = 0;

  void Fields(auto& field) {
    field("index", index);
    field("buttonId", buttonId);
    field("priority", priority);
  }
};

struct MinigameConfigDto {
  bool isFeatureAvailable = true;
  uint64_t availableFromTs = 0;
  uint64_t availableToTs = 0;

  void Fields(auto& field) {
    field("isFeatureAvailable", isFeatureAvailable);
    field("availableFromTs", availableFromTs);
    field("availableToTs", availableToTs);
  }
};

struct PuzzleFeatureConfigDto : MinigameConfigDto {
  std::map<std::string, Rewards> rewardsForPayments;  // the pieces that a purchase adds, by product id; never written
  ButtonConfigDto bannerButtonConfig{0, "puzzle_banner", 0};
  ButtonConfigDto lobbyButtonConfig{0, "minigames_lobby_button", 9};
  int puzzlesMaxAmount = 15;

  void Fields(auto& field) {
    MinigameConfigDto::Fields(field);
    field("bannerButtonConfig", bannerButtonConfig);
    field("lobbyButtonConfig", lobbyButtonConfig);
    field("puzzlesMaxAmount", puzzlesMaxAmount);
  }
};

struct MinigamesAppInfoConfigDto {
  std::optional<PuzzleFeatureConfigDto> puzzlesConfigDto;

  void Fields(auto& field) { field("puzzlesConfigDto", puzzlesConfigDto); }
};

struct SpecialOfferConfigDto {
  OfferDto offer;
  ButtonConfigDto bannerButtonConfig{0, "special_offer_banner", 10};
  ButtonConfigDto lobbyButtonConfig{3, "special_offer_lobby_button", 10};
  IClock::TimePoint availableFrom;
  IClock::TimePoint availableTo;

  void Fields(auto& field) {
    field("offer", offer);
    field("bannerButtonConfig", bannerButtonConfig);
    field("lobbyButtonConfig", lobbyButtonConfig);
    field("availableFrom", availableFrom, DateTimeConverter{});
    field("availableTo", availableTo, DateTimeConverter{});
  }
};

struct SpecialOfferAppInfoConfigDto {
  std::optional<SpecialOfferConfigDto> puzzlesConfigDto;
  std::optional<SpecialOfferConfigDto> defaultConfigDto;

  void Fields(auto& field) {
    field("puzzlesConfigDto", puzzlesConfigDto);
    field("defaultConfigDto", defaultConfigDto);
  }
};

// The backend sends an array in place of either object when nothing runs; every configuration is then absent.
struct MinigamesConfigsDtoConverter {
  static MinigamesAppInfoConfigDto ReadJson(const Json& json);
};

struct SpecialOfferAppInfoConfigDtoConverter {
  static SpecialOfferAppInfoConfigDto ReadJson(const Json& json);
};

struct AppInfoDto {
  AppInfoOffersDto offers;
  BackendApiInfoDto backendApiInfo;
  MinigamesAppInfoConfigDto minigamesFeatureConfigDto;
  SpecialOfferAppInfoConfigDto specialOfferConfigDto;
  RateUsDto rateUsDto;

  void Fields(auto& field) {
    field("offers", offers);
    field("backendApiInfo", backendApiInfo);
    field("gameEvents", minigamesFeatureConfigDto, MinigamesConfigsDtoConverter{});
    field("specialOffers", specialOfferConfigDto, SpecialOfferAppInfoConfigDtoConverter{});
    field("rateUsDto", rateUsDto);
  }

  // Out of line, so that the field lists are compiled once. The written form serves comparison and cannot be read back.
  static AppInfoDto ReadJson(const Json& json);
  Json WriteJson() const;
};

}  // namespace core
