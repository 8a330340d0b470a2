/*
 * Turns experience into levels. `GainXp` stores the experience and, once the level is filled,
 * raises the level and pays the bonus before it calls the features, so they find both in place.
 */
#include "backend/slots/levels.h"

#include "backend/frame/feature.h"

namespace backend {
namespace {

constexpr uint64_t kBonusPerLevel = 5'000;

}  // namespace

uint64_t XpToLeave(int level) {
  return 50 * (level + 1ULL);
}

std::optional<Json> GainXp(Call& call, uint64_t xp) {
  Player& player = call.player;
  xp += player.state.at("xp").get<uint64_t>();
  const uint64_t needed = XpToLeave(player.Level());
  // Leaving level 1 takes 100: a player with 90 who gains 30 keeps 20. Reaching level 2 then pays
  // 10,000.
  player.state["xp"] = xp < needed ? xp : xp - needed;
  if (xp < needed) return std::nullopt;

  const int level = player.Level() + 1;
  const uint64_t bonus = kBonusPerLevel * level;
  player.state["level"] = level;
  player.Credit(Balance::Coins, bonus);
  for (Feature* feature : call.Features()) feature->OnLevelUp(call);

  const Rules& rules = call.world.rules;
  Json newSlots = Json::array();
  for (const SlotRules& slot : rules.slots) {
    if (slot.unlockLevel == level) newSlots.push_back(slot.id);
  }
  return Json{
      {"bonus", bonus}, {"bonusesIncreased", true}, {"newMaxBet", rules.BetsAt(level).back()}, {"newSlots", newSlots}};
}

}  // namespace backend
