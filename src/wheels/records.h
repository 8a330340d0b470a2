#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/user_data.h"
#include "wheels/prelude.h"

namespace wheels {

/// The type of a sector, and of its prize, that gives another spin in place of coins.
inline constexpr char kRespinType[] = "respin";

struct WheelOfFortuneConfigActionDataDto {
  struct Reward {
    std::string type;
    uint64_t amount = 0;
    bool isMaxAmount = false;

    void Fields(auto& field) {
      field("type", type);
      field("amount", amount);
      field("isMaxAmount", isMaxAmount);
    }
  };

  struct WheelOfFortuneSectorDto {
    int index = 0;               // the position in the list counts, not this
    std::string sectorType;      // names its colour
    std::vector<Reward> reward;  // only the first counts

    void Fields(auto& field) {
      field("index", index);
      field("sectorType", sectorType);
      field("reward", reward);
    }
  };

  std::vector<std::string> errors;
  std::vector<WheelOfFortuneSectorDto> wedges;
  std::string maxAmountText;

  void Fields(auto& field) {
    field("errors", errors);
    field("wedges", wedges);
    field("maxAmountText", maxAmountText);
  }
};

struct WheelOfFortuneBalanceData {
  uint64_t coin = 0;
  uint64_t wheel = 0;
  uint64_t wheel_premium = 0;

  static WheelOfFortuneBalanceData From(const BalancesDto& balances) {
    return {balances.coin.value, balances.wheel.value, balances.wheel_premium.value};
  }

  void Fields(auto& field) {
    field("coin", coin);
    field("wheel", wheel);
    field("wheel_premium", wheel_premium);
  }
};

/// The result of one spin. It has succeeded only with an empty list of errors and both balances.
struct WheelOFFortuneCollectActionDataDto {
  std::optional<std::vector<std::string>> errors;
  bool invalidBalance = false;  // the player had no spin
  uint64_t paymentPrice = 0;
  std::string paymentType;
  int sectorOffset = 0;  // into the config's `wedges`
  uint64_t sectorAmount = 0;
  std::string sectorType;
  bool isMaxBonus = false;
  std::optional<WheelOfFortuneBalanceData> balancesBefore;
  std::optional<WheelOfFortuneBalanceData> balancesAfter;

  void Fields(auto& field) {
    field("errors", errors);
    field("invalidBalance", invalidBalance);
    field("paymentPrice", paymentPrice);
    field("paymentType", paymentType);
    field("sectorOffset", sectorOffset);
    field("sectorAmount", sectorAmount);
    field("sectorType", sectorType);
    field("isMaxBonus", isMaxBonus);
    field("balancesBefore", balancesBefore);
    field("balancesAfter", balancesAfter);
  }
};

/// The royal offer, from the stored user data.
struct RoyalWheelOfFortuneInitializeDto {
  int boughtSpins = 0;
  int availableSpins = 0;  // that can still be bought
  float price = 0;
};

}  // namespace wheels
