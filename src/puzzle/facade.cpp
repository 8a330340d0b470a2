#include "puzzle/facade.h"

#include "contracts/places.h"
#include "core/scene/scene_token.h"
#include "framework/time/time_helper.h"
#include "puzzle/entries/lobby_entries.h"
#include "puzzle/entries/shop_reward.h"
#include "puzzle/entries/slot_widget.h"
#include "puzzle/sequences.h"

namespace puzzle {
namespace {

/// Lends the event's backgrounds to the screens.
class ExternalAssetsViewManager final : public virtual Object {
 public:
  ExternalAssetsViewManager(Ref<PuzzleLoader> loader, Ref<IAppDebugProvider> appDebugProvider)
      : loader(std::move(loader)), appDebugProvider(std::move(appDebugProvider)) {}

  /// None for another place, and after a failure, which is logged.
  Task<Ref<Sprite>> GetSprite(std::string place) {
    Ref<Sprite> sprite;
    SpriteSlots slots;
    if (place == Places::kShop) slots.push_back({AssetKeys::PuzzleShopBackground, &sprite});
    if (place == Places::kLobby) slots.push_back({AssetKeys::LobbyBackground, &sprite});
    try {
      co_await loader->LoadSprites(slots, {});
    } catch (const std::exception& error) {
      appDebugProvider->LogError(error.what());
    }
    co_return sprite;
  }

 private:
  Ref<PuzzleLoader> loader;
  Ref<IAppDebugProvider> appDebugProvider;
};

/// Nothing here is shared, so the container holds no object, and goes with the last one that it made.
class PuzzleInstaller final : public Installer {
 public:
  void InstallBindings() override {
    container->Bind<PuzzleLoader>();
    container->Bind<IMinigamesService, MinigamesService>();
    container->Bind<IPuzzleMainPopupViewManager, PuzzleMainPopupViewManager>();
    container->Bind<IPuzzleWelcomePopupViewManager, PuzzleWelcomePopupViewManager>();
    container->Bind<IPuzzleNewPiecesPopupViewManager, PuzzleNewPiecesPopupViewManager>();
    container->Bind<IPuzzleDicePopupViewManager, PuzzleDicePopupViewManager>();
    container->Bind<IPuzzleDiceWinPopupViewManager, PuzzleDiceWinPopupViewManager>();
    container->Bind<IPuzzlePromoPopupViewManager, PuzzlePromoPopupViewManager>();
    container->Bind<IPuzzleCompletePopupViewManager, PuzzleCompletePopupViewManager>();
    container->Bind<IMinigameViewManager, PuzzleViewManager>();
    container->Bind<IMinigameButtonViewManager, PuzzleButtonViewManager>();
    container->Bind<IMinigameBannerViewManager, MinigameBannerViewManager>();
    container->Bind<IMinigameRewardViewManager, PuzzleRewardViewManager>();
    container->Bind<IMinigamesWidgetViewManager, PuzzleWidgetViewManager>();
    container->Bind<ExternalAssetsViewManager>();
  }
};

}  // namespace

MinigameViewManagerFacade::MinigameViewManagerFacade(Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                                                     Ref<IAssetsProviderExternal> assetsProviderExternal,
                                                     Ref<IClock> clock, Ref<Container> container)
    : appInfoStorage(std::move(appInfoStorage)),
      assetsProviderExternal(std::move(assetsProviderExternal)),
      clock(std::move(clock)),
      container(std::move(container)) {}

Task<> MinigameViewManagerFacade::HandleTrigger(Ref<const TriggerBase> trigger) {
  if (!co_await IsFeatureAvailable()) co_return;
  co_await subContainer->Resolve<IMinigameViewManager>()->HandleTrigger(trigger, CurrentSceneToken(*container));
}

Task<Handle<Node>> MinigameViewManagerFacade::GetButton(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<IMinigameButtonViewManager>()->GetButton(token);
}

Task<std::optional<PuzzleFeatureConfigDto>> MinigameViewManagerFacade::GetAvailableMinigameConfig() {
  if (!co_await IsFeatureAvailable()) co_return std::nullopt;
  co_return subContainer->Resolve<IMinigamesService>()->GetFeatureConfig();
}

Task<Handle<Node>> MinigameViewManagerFacade::GetBanner(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<IMinigameBannerViewManager>()->GetBanner(token);
}

Task<Handle<Node>> MinigameViewManagerFacade::GetReward(Ref<IReward> reward, CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<IMinigameRewardViewManager>()->GetReward(reward, token);
}

Task<Ref<Sprite>> MinigameViewManagerFacade::GetExternalAssets(std::string place) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<ExternalAssetsViewManager>()->GetSprite(place);
}

Task<Handle<IWidgetView>> MinigameViewManagerFacade::GetWidget(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<IMinigamesWidgetViewManager>()->GetWidget(token);
}

Task<> MinigameViewManagerFacade::UpdateData() {
  if (!co_await IsFeatureAvailable()) co_return;
  co_await subContainer->Resolve<IMinigameViewManager>()->UpdateData(CurrentSceneToken(*container));
}

Task<> MinigameViewManagerFacade::OpenMainPopup(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return;
  co_await subContainer->Resolve<IMinigameViewManager>()->OpenMainPopup(token);
}

Task<bool> MinigameViewManagerFacade::IsFeatureAvailable() {
  const auto appInfo = appInfoStorage->DataOrEmpty();
  const auto& config = appInfo->minigamesFeatureConfigDto.puzzlesConfigDto;
  if (!config) co_return false;
  if (subContainer) co_return true;
  if (!IsEventAvailable(*config) || !co_await assetsProviderExternal->AreAssetsLoaded(kAssetTag, {})) co_return false;
  subContainer = container->CreateChild();
  subContainer->Install<PuzzleInstaller>();
  co_return true;
}

bool MinigameViewManagerFacade::IsEventAvailable(const MinigameConfigDto& config) const {
  return config.isFeatureAvailable && TimeHelper::IsAvailable(*clock, config.availableFromTs, config.availableToTs);
}

}  // namespace puzzle
