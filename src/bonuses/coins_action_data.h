#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bonuses {

/// The reply to the collect of a bonus that is only coins. A default one stands for a failed request.
struct CoinsActionDataDto {
  std::vector<std::string> errors;
  bool success = false;
  uint64_t coins = 0;
  uint64_t balanceBefore = 0;
  uint64_t balanceAfter = 0;
  std::string balanceSource;
  std::string bonusType;

  void Fields(auto& field) {
    field("errors", errors);
    field("success", success);
    field("coins", coins);
    field("balanceBefore", balanceBefore);
    field("balanceAfter", balanceAfter);
    field("balanceSource", balanceSource);
    field("bonusType", bonusType);
  }
};

}  // namespace bonuses
