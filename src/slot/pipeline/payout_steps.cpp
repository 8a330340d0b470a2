#include <algorithm>

#include "contracts/slot/messages.h"
#include "core/backend/services.h"
#include "core/panels/top_panel.h"
#include "platform/di/container.h"
#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"
#include "slot/pipeline/spin_steps.h"

namespace slot {
namespace {

/// Counts the win into the win counter and the shown balance.
class UpdateCoinsPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  UpdateCoinsPostProcessor(Ref<ITopPanelViewManager> topPanel, Ref<IBottomPanelViewManager> bottomPanel)
      : topPanel(std::move(topPanel)), bottomPanel(std::move(bottomPanel)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override {
    co_await bottomPanel->UpdateBottomPanelBonuses().Until(token);
    const uint64_t win = entity->SpinResultViewEntity->WinAmount;
    if (win == 0 || win > entity->TopPanelViewEntity->CoinsAmount) co_return entity;

    if (entity->FreeSpinsViewEntity->WasLastSpinFreeSpin) {
      const uint64_t seriesWin = std::max(entity->FreeSpinsViewEntity->FreeSpinWinCoinsAmount, win);
      bottomPanel->SetWinAmount(seriesWin - win, seriesWin);
    } else {
      bottomPanel->SetWinAmount(win);
    }
    co_await topPanel->AddCoinsAmount(win);
    co_await Delay(DELAY_AFTER_ANIMATION);
    co_return entity;
  }

 private:
  static constexpr auto DELAY_AFTER_ANIMATION = 500ms;

  Ref<ITopPanelViewManager> topPanel;
  Ref<IBottomPanelViewManager> bottomPanel;
};

/// Has the level-up popup shown, which counts the bonus in, and then the rate-us popup if this level has opened it.
class NewLevelPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  NewLevelPostProcessor(Ref<IEventBus> eventBus, Ref<ISessionStorage<AppInfoDto>> storage,
                        Ref<IBackendAppInfoManager> appInfoManager)
      : eventBus(std::move(eventBus)), storage(std::move(storage)), appInfoManager(std::move(appInfoManager)) {}

  bool IsAvailable(const SlotViewEntity& entity) const override {
    return available && entity.NewLevelViewEntity->IsAvailable;
  }

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    const bool prevRateUsStatus = IsRateUsAvailable();
    appInfoManager->RefreshAppInfo().Detach();

    const NewLevelViewEntity& level = *entity->NewLevelViewEntity;
    co_await eventBus->FireAsync(
        ShowLevelUpPopupRequest{{}, {level.Bonus, level.BonusesIncreased, level.NewMaxBet, level.NewSlots}});
    if (!prevRateUsStatus && IsRateUsAvailable()) co_await eventBus->FireAsync(SlotShowRateUsPopupRequest{});
    co_return entity;
  }

 private:
  bool IsRateUsAvailable() const { return storage->DataOrEmpty()->rateUsDto.isAvailable; }

  Ref<IEventBus> eventBus;
  Ref<ISessionStorage<AppInfoDto>> storage;
  Ref<IBackendAppInfoManager> appInfoManager;
};

/// Has the bonus game played when the bar is full, and counts its prize in.
class BonusGamePostProcessor : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  BonusGamePostProcessor(Ref<IEventBus> eventBus, Ref<ISlotLoader> slotLoader, Ref<Container> container)
      : eventBus(std::move(eventBus)), slotLoader(std::move(slotLoader)), container(std::move(container)) {}

  bool IsAvailable(const SlotViewEntity& entity) const override { return available && entity.IsBonusGameAvailable(); }

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override {
    // While the entity's bar is full, a press starts no spin.
    const ScopeExit emptyBar([entity] { entity->ProgressBarViewEntity->BonusBarLevel = 0; });
    // Each pick's reply is stored before the prize is counted in; at entry no spin holds the panel for it.
    const ScopeExit holdBalance = container->Resolve<ITopPanelViewManager>()->HoldBalance();
    try {
      // Awaited even if the player leaves. A pick that is still out then pays after the next top panel has read the
      // balance, and that panel meets the record with the prize in it.
      const auto won = co_await eventBus->FireAsync(OpenBonusGameAndWaitRequest{.GameId = entity->Id});
      if (won.Rewards.empty() || token.IsCancelled()) co_return entity;
      // A new controller for each prize, since one that has paid before keeps to the panel of that time.
      co_await container->Resolve<ITopPanelViewManager>()->AddCoinsAmount(won.Rewards).Until(token);
      if (const auto progressBarView = slotLoader->GetProgressBarView()) progressBarView->Reset();
    } catch (const std::exception&) {
      LogUnhandled();
    }
    co_return entity;
  }

 private:
  Ref<IEventBus> eventBus;
  Ref<ISlotLoader> slotLoader;
  Ref<Container> container;
};

class BonusGameEntryProcessor final : public BonusGamePostProcessor, public ISlotEntryProcessor {
 public:
  using BonusGamePostProcessor::BonusGamePostProcessor;
};

class UpdateBonusGameProgressBarPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit UpdateBonusGameProgressBarPostProcessor(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    if (const auto bar = slotLoader->GetProgressBarView())
      bar->UpdateProgressBar(*entity->ProgressBarViewEntity).Detach();
    co_return entity;
  }

 private:
  Ref<ISlotLoader> slotLoader;
};

/// Unlocks the bets unless another spin follows, so it must come last.
class BetPanelAvailabilityPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit BetPanelAvailabilityPostProcessor(Ref<IBottomPanelViewManager> bottomPanel)
      : bottomPanel(std::move(bottomPanel)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    if (!entity->RepeatSpin()) bottomPanel->ChangeBetPanelState(false);
    co_return entity;
  }

 private:
  Ref<IBottomPanelViewManager> bottomPanel;
};

class MinigamePostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit MinigamePostProcessor(Ref<IEventBus> eventBus) : eventBus(std::move(eventBus)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    co_await eventBus->FireAsync(UpdateMinigamesFromSlotRequest{});
    co_return entity;
  }

 private:
  Ref<IEventBus> eventBus;
};

}  // namespace

void BindPayoutProcessors(Container& container) {
  container.Bind<ISlotEntryProcessor, BonusGameEntryProcessor>();
  container.Bind<ISlotSpinPostProcessor, UpdateCoinsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, NewLevelPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, BonusGamePostProcessor>();
  container.Bind<ISlotSpinPostProcessor, UpdateBonusGameProgressBarPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, BetPanelAvailabilityPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, MinigamePostProcessor>();
}

}  // namespace slot
