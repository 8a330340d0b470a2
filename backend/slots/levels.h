#pragma once

#include "backend/frame/call.h"

namespace backend {

/// The experience that takes a player from `level` to the next.
uint64_t XpToLeave(int level);

/// Adds experience. When that raises the level, by one at most, it pays the level's bonus, tells the features, and
/// gives the spin reply's "newLevel" record.
std::optional<Json> GainXp(Call& call, uint64_t xp);

}  // namespace backend
