/*
 * Prepares a spin: takes the bet or refuses, locks the bet panel, hides the widgets and chooses
 * the tagged icons for the reels. The steps work on one shared entity, and the bet step writes its
 * verdict there as `IsSpinAvailable`. No other step here reads that flag, so acting on a refusal
 * is left to whoever runs the stage. The classes are local to this file and reach the container
 * through `BindPreSpinProcessors`.
 */
#include <algorithm>

#include "core/panels/top_panel.h"
#include "core/panels/widget_panel.h"
#include "platform/di/container.h"
#include "slot/loading/asset_loaders.h"
#include "slot/loading/slot_loader.h"
#include "slot/machine/reel_view.h"
#include "slot/pipeline/processor.h"
#include "slot/pipeline/spin_steps.h"

namespace slot {
namespace {

/// Refuses a spin that the player cannot pay for, and otherwise takes the bet off the shown balance.
class BetAvailablePreProcessor final : public BaseProcessor, public ISlotSpinPreProcessor {
 public:
  BetAvailablePreProcessor(Ref<ITopPanelViewManager> topPanel, Ref<IBottomPanelViewManager> bottomPanel,
                           Ref<INoMoneyPopupViewManager> noMoneyPopup)
      : topPanel(std::move(topPanel)), bottomPanel(std::move(bottomPanel)), noMoneyPopup(std::move(noMoneyPopup)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override {
    co_await NextFrame(token);
    const FreeSpinsViewEntity& freeSpins = *entity->FreeSpinsViewEntity;
    // A free spin takes no bet, and the win counter keeps the sum of the series.
    if (freeSpins.IsFreeSpins()) co_return entity;
    // On the first paid spin after a series the flag is still set, so the total of the series
    // stays on the counter for that spin.
    if (!freeSpins.WasLastSpinFreeSpin) bottomPanel->SetWinAmount(0);

    const uint64_t bet = entity->BottomPanelViewEntity->CurrentBet;
    // A balance equal to the bet is enough: at a bet of 100, a player with 100 coins spins and one
    // with 99 does not.
    entity->IsSpinAvailable = entity->TopPanelViewEntity->CoinsAmount >= bet;
    if (entity->IsSpinAvailable) {
      topPanel->RemoveCoinsAmount(bet);
    } else {
      co_await noMoneyPopup->ShowPopup(token).Until(token);
      // Autoplay is held by the entity and by the panel, so both must be cleared together.
      entity->BottomPanelViewEntity->IsAutoSpins = false;
      bottomPanel->SetIsAutoSpins(false);
    }
    co_return entity;
  }

 private:
  Ref<ITopPanelViewManager> topPanel;
  Ref<IBottomPanelViewManager> bottomPanel;
  Ref<INoMoneyPopupViewManager> noMoneyPopup;
};

class BetPanelAvailabilityPreProcessor final : public BaseProcessor, public ISlotSpinPreProcessor {
 public:
  explicit BetPanelAvailabilityPreProcessor(Ref<IBottomPanelViewManager> bottomPanel)
      : bottomPanel(std::move(bottomPanel)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    // Here true means locked. `BetPanelAvailabilityPostProcessor` passes false once no further
    // spin follows.
    bottomPanel->ChangeBetPanelState(true);
    co_return entity;
  }

 private:
  Ref<IBottomPanelViewManager> bottomPanel;
};

class HideExternalUIPreProcessor final : public BaseProcessor, public ISlotSpinPreProcessor {
 public:
  explicit HideExternalUIPreProcessor(Ref<IWidgetViewManager> widgetViewManager)
      : widgetViewManager(std::move(widgetViewManager)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override {
    widgetViewManager->HideWidgets();
    co_return entity;
  }

 private:
  Ref<IWidgetViewManager> widgetViewManager;
};

/// Lets the active tags roll past at a bet above the bonus game's minimum, and the inactive ones at any other.
class SpecialTaggedIconsAvailablePreProcessor final : public BaseProcessor, public ISlotSpinPreProcessor {
 public:
  SpecialTaggedIconsAvailablePreProcessor(Ref<ISlotLoader> slotLoader,
                                          Ref<ITaggedIconIdsConfigLoader> taggedIconIdsConfigLoader)
      : slotLoader(std::move(slotLoader)), taggedIconIdsConfigLoader(std::move(taggedIconIdsConfigLoader)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override {
    const auto bonusGame = entity->GetDecoratorEntity<BonusGameConfigViewEntity>();
    // Without a bonus game the reels keep the icons they have.
    if (!bonusGame) co_return entity;
    // Loaded when first needed and then kept, which works because a processor serves a single
    // visit and so a single slot.
    if (!tags) tags = co_await taggedIconIdsConfigLoader->GetTaggedIconIdsConfig(entity->Name, token).Until(token);

    // The minimum itself does not count as above: with a minimum of 500, a bet of 500 still rolls
    // the inactive tags and 501 the active ones.
    const bool isActive = entity->BottomPanelViewEntity->CurrentBet > bonusGame->MinBetForBonusGameAction;
    const auto& barred = isActive ? tags->InactiveTaggedIconsIds : tags->ActiveTaggedIconsIds;
    // A copy, so the loader's list stays whole. Each spin filters the full set afresh, and icons
    // barred at the last bet can return after the bet has changed.
    IconConfigs icons = slotLoader->GetIconAssetConfigs();
    std::erase_if(icons, [&](const auto& icon) { return std::ranges::count(barred, icon->iconId) > 0; });
    for (const auto& reel : slotLoader->GetMachineView()->MachineReelViews()) reel->SetIconAssetsConfigs(icons);
    co_return entity;
  }

 private:
  Ref<ISlotLoader> slotLoader;
  Ref<ITaggedIconIdsConfigLoader> taggedIconIdsConfigLoader;
  Ref<TaggedIconIdsConfig> tags;
};

}  // namespace

void BindPreSpinProcessors(Container& container) {
  container.Bind<ISlotSpinPreProcessor, BetAvailablePreProcessor>();
  container.Bind<ISlotSpinPreProcessor, BetPanelAvailabilityPreProcessor>();
  container.Bind<ISlotSpinPreProcessor, HideExternalUIPreProcessor>();
  container.Bind<ISlotSpinPreProcessor, SpecialTaggedIconsAvailablePreProcessor>();
}

}  // namespace slot
