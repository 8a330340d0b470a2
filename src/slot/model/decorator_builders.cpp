/*
 * Turns the optional features of a slot and its spin into decorator entities on the slot's state.
 * A builder tests for its feature and returns early without it, except the one for hidden icons.
 * The state keeps one decorator per type, so adding a second of the same type replaces the first.
 * No builder reads what another has added.
 */
#include "slot/model/decorator_builders.h"

#include "platform/di/container.h"

namespace slot {
namespace {

using Action = SlotSpinActionDataDto;

class JackpotViewEntityDecoratorBuilder final : public ISlotViewEntityDecoratorBuilder {
 public:
  void BuildDecorator(SlotViewEntity& entity, const Action& action, const SlotDto& game) override {
    // The multipliers belong to the slot, not the spin, so the entity is also there when nothing
    // was won, with `Jackpot::None`.
    if (!game.jackpotMultipliersDto) return;
    const auto& [mini, minor, major, grand] = *game.jackpotMultipliersDto;
    entity.AddDecoratorEntity(JackpotViewEntity{mini, minor, major, grand, HighestWon(action)});
  }

 private:
  // Tests from the largest down: with both the mini and the major flag set, the result is `Major`.
  static Jackpot HighestWon(const Action& action) {
    if (action.isJackpotGrand) return Jackpot::Grand;
    if (action.isJackpotMajor) return Jackpot::Major;
    if (action.isJackpotMinor) return Jackpot::Minor;
    return action.isJackpotMini ? Jackpot::Mini : Jackpot::None;
  }
};

class BonusReSpinViewEntityDecoratorBuilder final : public ISlotViewEntityDecoratorBuilder {
 public:
  void BuildDecorator(SlotViewEntity& entity, const Action& action, const SlotDto&) override {
    if (!action.isBonusRespin) return;
    // An action with the flag must also carry the reel ids, which are read without a fallback.
    entity.AddDecoratorEntity(BonusReSpinViewEntity{MachineViewEntity::FromGrid(action.bonusRespinScreenElements), true,
                                                    action.bonusRespinReelIds.value()});
  }
};

/// Also makes the reels stop on the chain's first screen.
class ReSpinsSlotViewEntityDecoratorBuilder : public ISlotViewEntityDecoratorBuilder {
 public:
  void BuildDecorator(SlotViewEntity& entity, const Action& action, const SlotDto&) override {
    // Also guards `screens.front()` below, which needs at least one screen.
    if (action.spins.empty()) return;
    const auto screens = BuildReSpinsMachineViewEntities(action);
    entity.AddDecoratorEntity(ReSpinsSlotViewEntity{action.isRespin, screens});
    // The same object as the chain's first screen, so what a reel writes into its icons shows in
    // both.
    entity.MachineViewEntity = screens.front();
  }

 protected:
  static std::vector<Ref<MachineViewEntity>> BuildReSpinsMachineViewEntities(const Action& action) {
    std::vector<Ref<MachineViewEntity>> screens;
    for (const SpinResults& spin : action.spins) screens.push_back(MachineViewEntity::FromGrid(spin.screenElements));
    return screens;
  }
};

class BonusGameConfigViewEntityDecorator final : public ISlotViewEntityDecoratorBuilder {
 public:
  void BuildDecorator(SlotViewEntity& entity, const Action&, const SlotDto& game) override {
    if (!game.bonusGame || !game.bonusGame->config) return;
    entity.AddDecoratorEntity(BonusGameConfigViewEntity{game.bonusGame->config->minBetForBonusGameAction});
  }
};

class HiddenIconsViewEntityDecoratorBuilder final : public ISlotViewEntityDecoratorBuilder {
 public:
  void BuildDecorator(SlotViewEntity& entity, const Action& action, const SlotDto&) override {
    // Added even when nothing is hidden, so readers must look at `HasHidden`, not at whether the
    // entity exists.
    entity.AddDecoratorEntity(HiddenIconsSlotViewEntity{action.hasHidden, action.hiddenSymbolId});
  }
};

class FrozenElementsReSpinsSlotViewEntityDecoratorBuilder final : public ReSpinsSlotViewEntityDecoratorBuilder {
 public:
  void BuildDecorator(SlotViewEntity& entity, const Action& action, const SlotDto&) override {
    if (action.spins.empty()) return;
    const auto screens = BuildReSpinsMachineViewEntities(action);
    FrozenElementsReSpinsSlotViewEntity chain{.IsReSpins = action.isRespin};
    // Ends at the first spin without frozen elements: if spins 0 and 2 have some and spin 1 has
    // none, only spin 0 is kept. The chain may thus be empty, and is still added.
    for (size_t i = 0; i < screens.size() && !action.spins[i].frozenElements.empty(); ++i) {
      chain.FrozenElementsSlotViewEntities.push_back({screens[i], FrozenCells(action.spins[i].frozenElements)});
    }
    entity.AddDecoratorEntity(std::move(chain));
  }

 private:
  static std::vector<std::vector<bool>> FrozenCells(const Grid& marks) {
    std::vector<std::vector<bool>> cells;
    for (const auto& reel : marks) {
      cells.emplace_back();
      // Only the exact text "False" leaves a cell free; another spelling, such as "false", freezes
      // it.
      for (const std::string& mark : reel) cells.back().push_back(mark != "False");
    }
    return cells;
  }
};

}  // namespace

void BindDecoratorBuilders(Container& container) {
  using Builder = ISlotViewEntityDecoratorBuilder;
  container.Bind<Builder, JackpotViewEntityDecoratorBuilder>();
  container.Bind<Builder, BonusReSpinViewEntityDecoratorBuilder>();
  container.Bind<Builder, ReSpinsSlotViewEntityDecoratorBuilder>();
  container.Bind<Builder, BonusGameConfigViewEntityDecorator>();
  container.Bind<Builder, HiddenIconsViewEntityDecoratorBuilder>();
  container.Bind<Builder, FrozenElementsReSpinsSlotViewEntityDecoratorBuilder>();
}

}  // namespace slot
