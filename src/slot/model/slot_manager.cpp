/*
 * Builds the view entities of a slot from the service's records. States and spins share one path:
 * the service gives the records, Build turns the common parts into an entity, and the decorator
 * builders add to it. Spin then attaches the result, the win lines and the new level. The service
 * has checked a spin's reply by then, so its optional members are unwrapped here without tests.
 * The manager's own data between calls is just the placeholder screen.
 */
#include "slot/model/slot_manager.h"

#include <algorithm>

#include "platform/device/random.h"
#include "platform/di/container.h"
#include "slot/model/decorator_builders.h"
#include "slot/model/slot_service.h"

namespace slot {
namespace {

using Action = SlotSpinActionDataDto;
using State = GetSlotStateDtoResponse;

// Takes the part by value, so a temporary is moved into the Ref, while a named value such as
// *bottomPanel is copied first.
template <class T>
Ref<T> Share(T part) {
  return Make<T>(std::move(part));
}

/// Nothing if there is no bet to play.
std::optional<BottomPanelViewEntity> BottomPanelOf(const State& state, const Action& action) {
  const SlotDto& game = state.slotDto;
  // Free spins are played at their own bet, which overrides every other. With 3 free spins at 50,
  // the panel offers only 50, even if state.bet is 200.
  if (game.freeSpinAmount > 0) return BottomPanelViewEntity{{game.freeSpinBet}, game.freeSpinBet, true};
  // After a spin state.bet is 0, so the spin's bet counts. For a plain state the action is blank
  // and its bet is 0.
  const uint64_t knownBet = state.bet != 0 ? state.bet : action.bet;
  if (knownBet == 0 && game.bets.empty()) return std::nullopt;
  // With bets {10, 20} and no known bet, the panel opens on 10. The test above guarantees that
  // front() has an element to return.
  return BottomPanelViewEntity{game.bets, knownBet != 0 ? knownBet : game.bets.front()};
}

// Picks the bet by the same rule as BottomPanelOf, so the result and the panel agree while free
// spins are left.
SpinResultViewEntity SpinResultOf(const Action& action, const SlotDto& game) {
  return {.WinAmount = action.winAmount,
          .FreeSpinsAmount = std::max(action.wonFreeSpinsAmount, 0),
          .IsBigWin = action.isBigWin,
          .IsHugeWin = action.isHugeWin,
          .IsMegaWin = action.isMegaWin,
          .Bet = game.freeSpinAmount > 0 ? game.freeSpinBet : action.bet,
          .IsFiveOfAKind = action.is5OfAKind};
}

// Both value() calls rely on the service's FindFault, which refuses a reply without winLines or
// without a line's positions. They would throw if that check were dropped.
WinLinesViewEntity WinLinesOf(const Action& action) {
  WinLinesViewEntity lines;
  for (const WinLineDto& line : action.winLines.value()) {
    lines.WinLines.push_back({line.lineNumber, line.winLineIconsPositions.value()});
  }
  return lines;
}

// Without a new level this gives a default entity, so a spin's entity has this part either way.
NewLevelViewEntity NewLevelOf(const Action& action) {
  if (!action.newLevel) return {};
  const NewLevelDto& level = *action.newLevel;
  return {true, level.bonus, level.bonusesIncreased, level.newMaxBet, level.newSlots};
}

class SlotManager final : public ISlotManager {
 public:
  SlotManager(Ref<ISlotService> service, std::vector<Ref<ISlotViewEntityDecoratorBuilder>> builders,
              Ref<IRandom> random, Ref<IAppDebugProvider> debug)
      : service(std::move(service)),
        builders(std::move(builders)),
        random(std::move(random)),
        debug(std::move(debug)) {}

  Task<Ref<SlotViewEntity>> GetSlotCurrentState(std::vector<int> rowCounts) override {
    // A missing state is passed on as it is, and BuildState turns it into null.
    co_return co_await BuildState(co_await service->GetSlotStateDto(), std::move(rowCounts));
  }

  Task<Ref<SlotViewEntity>> GetSlotBackendState(std::vector<int> rowCounts) override {
    co_return co_await BuildState(co_await service->GetSlotBackendStateDto(), std::move(rowCounts));
  }

  Task<Ref<SlotViewEntity>> Spin(SlotSpinEntity spinEntity) override {
    const auto reply = co_await service->Spin(spinEntity);
    if (!reply) co_return nullptr;
    // Has to come after the spin, which may have replaced the stored free-spin series and last
    // screen that this call reads.
    const auto state = co_await service->GetSlotStateDto();
    if (!state) co_return nullptr;

    const auto bank = co_await service->GetPiggyBankDataDto();
    // The service sets actionData whenever it returns a reply, so value() finds one.
    const Action& action = reply->actionData.value();
    // A spin shows screenElements, whereas a state opens on the stored screenCalculationElements.
    const auto entity = Build(*state, action, MachineViewEntity::FromGrid(action.screenElements), bank);
    if (!entity) co_return nullptr;
    entity->SpinResultViewEntity = Share(SpinResultOf(action, state->slotDto));
    entity->WinLinesViewEntity = Share(WinLinesOf(action));
    entity->NewLevelViewEntity = Share(NewLevelOf(action));
    co_return entity;
  }

  Task<bool> IsSpinAvailable(SlotSpinEntity) override { return CompletedTask(true); }

  Task<SlotHourlyBonusViewEntity> GetSlotHourlyBonusViewEntity() override {
    const auto bonus = co_await service->GetHourlyBonusDto();
    // The braces fill the entity by position, so this list must keep the order of the entity's
    // fields.
    co_return {bonus.isAvailable, bonus.availableAt, bonus.type, bonus.amount};
  }

  Task<SlotMissionsViewEntity> GetSlotMissionsViewEntity() override {
    const auto mission = co_await service->GetMissionsDto();
    co_return {mission.isAvailable, mission.availableAt, mission.percent, mission.description};
  }

 private:
  Task<Ref<SlotViewEntity>> BuildState(std::optional<State> state, std::vector<int> rowCounts) {
    if (!state) co_return nullptr;
    const auto bank = co_await service->GetPiggyBankDataDto();
    const Grid& lastScreen = state->prevSessionScreenElements;
    const auto screen =
        lastScreen.empty() ? CreateTempMachineViewEntity(rowCounts) : MachineViewEntity::FromGrid(lastScreen);
    // The blank action means no new level, no free spin and a bet of 0, so the bet comes from
    // state.bet or the first of bets.
    co_return Build(*state, {}, screen, bank);
  }

  /// The parts that a state and a spin's result have in common.
  Ref<SlotViewEntity> Build(const State& state, const Action& action, const Ref<MachineViewEntity>& screen,
                            const SlotPiggyBankDataDto& bank) const {
    const SlotDto& game = state.slotDto;
    const auto bottomPanel = BottomPanelOf(state, action);
    if (!bottomPanel) {
      debug->LogError(AppDebugProviderChannels::SLOTS, "The slot " + game.name + " offers no bet");
      return nullptr;
    }

    // The free-spins part is drawn from this series, while the bottom panel goes by the game's own
    // freeSpinAmount.
    const FreeSpinsDataDto& series = state.freeSpinsDataDto;
    const auto entity = Share(SlotViewEntity{
        .MachineViewEntity = screen,
        .TopPanelViewEntity =
            Share(TopPanelViewEntity{.CoinsAmount = state.coinsAmount,
                                     .Level = "LEVEL " + std::to_string(state.level),
                                     .LevelProgress = Fraction(state.levelXp, state.nextLevelXp),
                                     .IsNewLevel = action.newLevel.has_value(),
                                     .PiggyProgress = Fraction(bank.currentPrize, bank.maxBankPrize)}),
        .BottomPanelViewEntity = Share(*bottomPanel),
        .ProgressBarViewEntity = Share(ProgressBarViewEntity{game.bonusBarLevel, game.bonusBarValue, game.bonusBarMax}),
        .FreeSpinsViewEntity = Share(FreeSpinsViewEntity{std::max(series.remainingFSAmount, 0), series.winAmount,
                                                         series.bet, action.isFreeSpin}),
        .Id = game.id,
        .Name = game.name,
        .MisUserLevel = game.misUserLevel,
        .Available = game.available,
        .MinBet = game.minBet,
        .MaxBet = game.maxBet});
    // Builders run once the common parts are set. On a spin, the result, win lines and new level
    // are attached only after this, so a builder must not read them from the entity.
    for (const auto& builder : builders) builder->BuildDecorator(*entity, action, game);
    return entity;
  }

  /// For a slot that has never been played. Its icons are drawn again only for a machine of another shape.
  Ref<MachineViewEntity> CreateTempMachineViewEntity(const std::vector<int>& rowCounts) {
    const auto fits = [](const std::vector<std::string>& reel, int rows) { return std::ssize(reel) == rows; };
    // The comparison covers the number of reels as well as the rows on each. A placeholder of 3, 3
    // and 3 rows is kept for {3, 3, 3} and drawn anew for {3, 4, 3} or {3, 3}.
    if (!std::ranges::equal(placeholder, rowCounts, fits)) {
      placeholder.clear();
      for (const int rows : rowCounts) {
        auto& reel = placeholder.emplace_back();
        // The upper bound is exclusive, so the icons run from 1 to 4.
        for (int row = 0; row < rows; ++row) reel.push_back(std::to_string(random->Range(1, 5)));
      }
    }
    return MachineViewEntity::FromGrid(placeholder);
  }

  Ref<ISlotService> service;
  std::vector<Ref<ISlotViewEntityDecoratorBuilder>> builders;
  Ref<IRandom> random;
  Ref<IAppDebugProvider> debug;
  // Empty until a state without a previous screen is first built.
  Grid placeholder;
};

}  // namespace

void BindSlotManager(Container& container) {
  BindDecoratorBuilders(container);
  container.Bind<ISlotManager, SlotManager>();
  container.Bind<ISlotService, SlotService>();
}

}  // namespace slot
