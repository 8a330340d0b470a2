#include <algorithm>

#include "core/panels/top_panel.h"
#include "core/providers/debug_provider.h"
#include "platform/di/container.h"
#include "slot/loading/slot_loader.h"
#include "slot/model/slot_manager.h"
#include "slot/pipeline/processor.h"
#include "slot/pipeline/spin_steps.h"

namespace slot {
namespace {

/// Posts the spin and gives its result; null if the request fails or the machine cannot show the reply. Every other
/// processor of this stage reads that result.
class SlotSpinProcessor final : public BaseProcessor {
 public:
  SlotSpinProcessor(Ref<ISlotManager> slotManager, Ref<ISlotLoader> slotLoader, Ref<IAppDebugProvider> debug)
      : slotManager(std::move(slotManager)), slotLoader(std::move(slotLoader)), debug(std::move(debug)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override {
    const FreeSpinsViewEntity& freeSpins = *entity->FreeSpinsViewEntity;
    const SlotSpinEntity spin =
        freeSpins.IsFreeSpins()
            ? SlotSpinEntity{.bet = freeSpins.FreeSpinBet, .betBalanceType = BetBalanceType::free}
            : SlotSpinEntity{.bet = entity->BottomPanelViewEntity->CurrentBet, .betBalanceType = BetBalanceType::coin};
    const auto result = co_await slotManager->Spin(spin);
    // A player who has left meanwhile sees the reply's balance on the next scene's panel, which meets the record.
    if (!result || token.IsCancelled()) co_return result;

    if (result->MachineViewEntity->RowCounts() != slotLoader->GetMachineView()->RowCounts()) {
      debug->LogError(AppDebugProviderChannels::SLOTS, "The spin's screen does not fit the machine");
      co_return nullptr;
    }
    co_return result;
  }

 private:
  Ref<ISlotManager> slotManager;
  Ref<ISlotLoader> slotLoader;
  Ref<IAppDebugProvider> debug;
};

class UpdateLevelSpinProcessor final : public BaseProcessor {
 public:
  explicit UpdateLevelSpinProcessor(Ref<ITopPanelViewManager> topPanel) : topPanel(std::move(topPanel)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    const TopPanelViewEntity& values = *entity->TopPanelViewEntity;
    topPanel->SetLevelProgress(values.Level, values.LevelProgress, values.IsNewLevel);
    topPanel->UpdatePiggyBankProgress(values.PiggyProgress);
    co_return entity;
  }

 private:
  Ref<ITopPanelViewManager> topPanel;
};

/// A new level can raise the bet from which the bonus bar fills.
class UpdateBonusGameConfigAfterNewLevelSpinProcessor final : public BaseProcessor {
 public:
  UpdateBonusGameConfigAfterNewLevelSpinProcessor(Ref<ISlotManager> slotManager, Ref<ISlotLoader> slotLoader)
      : slotManager(std::move(slotManager)), slotLoader(std::move(slotLoader)) {}

  bool IsAvailable(const SlotViewEntity& entity) const override {
    return available && entity.NewLevelViewEntity && entity.NewLevelViewEntity->IsAvailable;
  }

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    const auto state = co_await slotManager->GetSlotBackendState(slotLoader->GetMachineView()->RowCounts());
    const auto fresh = state ? state->GetDecoratorEntity<BonusGameConfigViewEntity>() : nullptr;
    const auto current = entity->GetDecoratorEntity<BonusGameConfigViewEntity>();
    if (fresh && current) current->MinBetForBonusGameAction = fresh->MinBetForBonusGameAction;
    co_return entity;
  }

 private:
  Ref<ISlotManager> slotManager;
  Ref<ISlotLoader> slotLoader;
};

/// Decides which reels roll longer, by the slot's first anticipation config. The reel-stop stage carries it out.
class AnticipationPlanner : public BaseProcessor {
 public:
  explicit AnticipationPlanner(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    const auto& configs = slotLoader->GetAnticipationConfigs();
    if (configs.empty()) throw AssetError("The slot " + entity->Name + " checks for anticipation but has no config");
    const AnticipationConfig& config = configs.front();

    std::vector<int> counts;
    for (const auto& reel : entity->MachineViewEntity->Reels) {
      const auto isSpecial = [&](const auto& icon) { return std::ranges::count(config.iconIds, icon->IconId) > 0; };
      counts.push_back(static_cast<int>(std::ranges::count_if(reel->Icons, isSpecial)));
    }
    const auto plan = Make<AnticipationViewEntity>();
    plan->AdditionalReelSpeed = config.reelsAnticipationSpeed;
    plan->AdditionalRotatingTime = config.anticipationRotationTime;
    ChooseReels(*plan, counts, config);
    entity->AnticipationViewEntity = plan;
    co_return entity;
  }

 private:
  /// `counts` has the number of the config's icons on each reel.
  virtual void ChooseReels(AnticipationViewEntity& plan, const std::vector<int>& counts,
                           const AnticipationConfig& config) const = 0;

  Ref<ISlotLoader> slotLoader;
};

/// A reel rolls longer when those to its left show enough of the icons.
class AnticipationCheckSlotSpinProcessor final : public AnticipationPlanner {
 public:
  using AnticipationPlanner::AnticipationPlanner;

 private:
  void ChooseReels(AnticipationViewEntity& plan, const std::vector<int>& counts,
                   const AnticipationConfig& config) const override {
    plan.AvailableAnimationReelIds = config.AvailableReelIds();
    for (int reel = 0, shown = 0; reel < std::ssize(counts); shown += counts[reel++]) {
      if (shown >= config.minIconCount) plan.AnticipationReelIds.push_back(reel);
    }
  }
};

/// The icons count only on an unbroken run of reels from the left. The reels after the one that breaks it wait their
/// turn, without the effect.
class WinLineAnticipationCheckSlotSpinProcessor final : public AnticipationPlanner {
 public:
  using AnticipationPlanner::AnticipationPlanner;

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override {
    const bool isMidSeries =
        entity->FreeSpinsViewEntity->IsFreeSpins() && entity->SpinResultViewEntity->FreeSpinsAmount == 0;
    return isMidSeries ? CompletedTask(entity) : AnticipationPlanner::Process(entity, token);
  }

 private:
  void ChooseReels(AnticipationViewEntity& plan, const std::vector<int>& counts,
                   const AnticipationConfig& config) const override {
    const auto firstWithout = std::ranges::find(counts, 0) - counts.begin();
    if (firstWithout < config.minIconCount) return;
    for (int reel = std::max(config.minIconCount, 0); reel < std::ssize(counts); ++reel) {
      plan.AnticipationReelIds.push_back(reel);
      if (reel <= firstWithout) plan.AvailableAnimationReelIds.push_back(reel);
    }
  }
};

}  // namespace

void BindSpinStageProcessors(Container& container) {
  container.Bind<ISlotSpinProcessor, SlotSpinProcessor>();
  container.Bind<ISlotSpinProcessor, UpdateLevelSpinProcessor>();
  container.Bind<ISlotSpinProcessor, AnticipationCheckSlotSpinProcessor>();
  container.Bind<ISlotSpinProcessor, WinLineAnticipationCheckSlotSpinProcessor>();
  container.Bind<ISlotSpinProcessor, UpdateBonusGameConfigAfterNewLevelSpinProcessor>();
}

}  // namespace slot
