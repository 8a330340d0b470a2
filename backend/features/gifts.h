#pragma once

#include "backend/frame/feature.h"

// What the features that give coins away have in common.

namespace backend {

/// A gift of `base` coins at level 1 grows by a tenth of that with every level.
uint64_t ScaleToLevel(const Call& call, uint64_t base);

/// Credits the coins, and says so.
Answer PayCoins(Call& call, uint64_t coins, const std::string& bonusType);

/// Says that the bonus is not due.
Answer RefuseCoins(Call& call, const std::string& bonusType);

/// An answer whose action data repeats its errors and its success, as those of all collects do.
Answer Collected(Json actionData, std::vector<std::string> errors = {});

}  // namespace backend
