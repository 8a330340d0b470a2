/*
 * Guards every way into the puzzle with one availability check, and builds the puzzle's own child
 * container the first time that check passes. Each public method of the facade awaits
 * `IsFeatureAvailable`, then resolves a view manager or service from `subContainer` and forwards
 * the call, so nothing may touch `subContainer` before the check has returned true.
 * `PuzzleInstaller` supplies the child's bindings, among them `ExternalAssetsViewManager`, which
 * fetches the background pictures. Once the child exists, a check only asks whether the app info
 * still carries a puzzle config.
 */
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

/// Lends the event's backgrounds to the screens, which own them from then on.
class ExternalAssetsViewManager final : public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  // The inherited constructor covers just the loader base's dependencies, so the debug provider
  // comes in separately. It has to be set before `GetSprite` runs, which logs through it without a
  // check.
  void Inject(Ref<IAppDebugProvider> debug) { appDebugProvider = std::move(debug); }

  /// None for another place, and after a failure, which is logged.
  Task<Ref<Sprite>> GetSprite(std::string place) {
    // The awaits stay inside the `try`, so a failure that surfaces only when a load resumes is
    // caught here too. An exception that does not derive from `std::exception` still reaches the
    // caller.
    try {
      if (place == Places::kShop) co_return co_await LoadListedSprite(AssetKeys::PuzzleShopBackground, {});
      if (place == Places::kLobby) co_return co_await LoadListedSprite(AssetKeys::LobbyBackground, {});
    } catch (const std::exception& error) {
      appDebugProvider->LogError(error.what());
    }
    co_return nullptr;
  }

 private:
  Ref<IAppDebugProvider> appDebugProvider;
};

/// Nothing here is shared, so the container holds no object, and goes with the last one that it made.
class PuzzleInstaller final : public Installer {
 public:
  // Constructor parameters that the puzzle's classes take but that are not bound here, such as
  // `IEventBus`, have to come from the container that the child was created from.
  void InstallBindings() override {
    container->Bind<IPuzzleCompletePopupService, PuzzleCompletePopupService>();
    container->Bind<IPuzzleCompletePopupManager, PuzzleCompletePopupManager>();
    container->Bind<IPuzzleCompletePopupLoader, PuzzleCompletePopupLoader>();
    container->Bind<IPuzzleMainPopupService, PuzzleMainPopupService>();
    container->Bind<IPuzzleMainPopupManager, PuzzleMainPopupManager>();
    container->Bind<IPuzzleMainPopupLoader, PuzzleMainPopupLoader>();
    container->Bind<IPuzzleDicePopupService, PuzzleDicePopupService>();
    container->Bind<IPuzzleDicePopupManager, PuzzleDicePopupManager>();
    container->Bind<IPuzzleDicePopupLoader, PuzzleDicePopupLoader>();
    container->Bind<IPuzzleDiceWinPopupManager, PuzzleDiceWinPopupManager>();
    container->Bind<IPuzzleDiceWinPopupLoader, PuzzleDiceWinPopupLoader>();
    // The promo has a loader but no service or manager, because its data record is empty.
    container->Bind<IPuzzlePromoPopupLoader, PuzzlePromoPopupLoader>();
    container->Bind<IPuzzleWelcomePopupService, PuzzleWelcomePopupService>();
    container->Bind<IPuzzleWelcomePopupManager, PuzzleWelcomePopupManager>();
    container->Bind<IPuzzleWelcomePopupLoader, PuzzleWelcomePopupLoader>();
    container->Bind<IPuzzleNewPiecesPopupService, PuzzleNewPiecesPopupService>();
    container->Bind<IPuzzleNewPiecesPopupManager, PuzzleNewPiecesPopupManager>();
    container->Bind<IPuzzleNewPiecesPopupLoader, PuzzleNewPiecesPopupLoader>();
    container->Bind<IPuzzleButtonLoader, PuzzleButtonLoader>();
    container->Bind<IMinigameBannerLoader, MinigameBannerLoader>();
    container->Bind<IPuzzleRewardManager, PuzzleRewardManager>();
    container->Bind<IPuzzleRewardLoader, PuzzleRewardLoader>();
    container->Bind<IMinigamesWidgetManager, PuzzleWidgetManager>();
    container->Bind<IMinigamesWidgetLoader, PuzzleWidgetLoader>();
    container->Bind<IMinigamesService, MinigamesService>();
    container->Bind<IPuzzleMainPopupViewManager, PuzzleMainPopupViewManager>();
    container->Bind<IPuzzleWelcomePopupViewManager, PuzzleWelcomePopupViewManager>();
    container->Bind<IPuzzleNewPiecesPopupViewManager, PuzzleNewPiecesPopupViewManager>();
    container->Bind<IPuzzleDicePopupViewManager, PuzzleDicePopupViewManager>();
    container->Bind<IPuzzleDiceWinPopupViewManager, PuzzleDiceWinPopupViewManager>();
    container->Bind<IPuzzlePromoPopupViewManager, PuzzlePromoPopupViewManager>();
    container->Bind<IPuzzleCompletePopupViewManager, PuzzleCompletePopupViewManager>();
    // `HandleTrigger`, `UpdateData` and `OpenMainPopup` of the facade all resolve this one.
    container->Bind<IMinigameViewManager, PuzzleViewManager>();
    container->Bind<IMinigameButtonViewManager, PuzzleButtonViewManager>();
    container->Bind<IMinigameBannerViewManager, MinigameBannerViewManager>();
    container->Bind<IMinigameRewardViewManager, PuzzleRewardViewManager>();
    container->Bind<IMinigamesWidgetViewManager, PuzzleWidgetViewManager>();
    // Bound under its own class, as `GetExternalAssets` resolves it by that class and not by an
    // interface.
    container->Bind<ExternalAssetsViewManager>();
  }
};

}  // namespace

// `subContainer` stays null here, so creating a facade installs no bindings and asks nothing of
// the assets provider.
MinigameViewManagerFacade::MinigameViewManagerFacade(Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                                                     Ref<IAssetsProviderExternal> assetsProviderExternal,
                                                     Ref<IClock> clock, Ref<Container> container)
    : appInfoStorage(std::move(appInfoStorage)),
      assetsProviderExternal(std::move(assetsProviderExternal)),
      clock(std::move(clock)),
      container(std::move(container)) {}

Task<> MinigameViewManagerFacade::HandleTrigger(Ref<const TriggerBase> trigger) {
  if (!co_await IsFeatureAvailable()) co_return;
  // The scene token is looked up after the availability check, which may have waited, and from the
  // outer container, not the child.
  co_await subContainer->Resolve<IMinigameViewManager>()->HandleTrigger(trigger, CurrentSceneToken(*container));
}

Task<Handle<Node>> MinigameViewManagerFacade::GetButton(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<IMinigameButtonViewManager>()->GetButton(token);
}

Task<std::optional<PuzzleFeatureConfigDto>> MinigameViewManagerFacade::GetAvailableMinigameConfig() {
  if (!co_await IsFeatureAvailable()) co_return std::nullopt;
  // The config is read without waiting; the availability check is the only step here that can
  // suspend.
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
  // A null sprite can therefore mean three things to the caller: the puzzle is off, the place is
  // unknown, or the load failed.
  co_return co_await subContainer->Resolve<ExternalAssetsViewManager>()->GetSprite(place);
}

Task<Handle<IWidgetView>> MinigameViewManagerFacade::GetWidget(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<IMinigamesWidgetViewManager>()->GetWidget(token);
}

Task<> MinigameViewManagerFacade::UpdateData() {
  if (!co_await IsFeatureAvailable()) co_return;
  // With no token from its caller, this is tied to the current scene, as `HandleTrigger` is.
  co_await subContainer->Resolve<IMinigameViewManager>()->UpdateData(CurrentSceneToken(*container));
}

Task<> MinigameViewManagerFacade::OpenMainPopup(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return;
  // Here the caller's own token is passed on, not the scene's.
  co_await subContainer->Resolve<IMinigameViewManager>()->OpenMainPopup(token);
}

Task<bool> MinigameViewManagerFacade::IsFeatureAvailable() {
  const auto appInfo = appInfoStorage->DataOrEmpty();
  // This is a reference into `appInfo`, which therefore has to stay alive for as long as `config`
  // is read.
  const auto& config = appInfo->minigamesFeatureConfigDto.puzzlesConfigDto;
  // Tested before `subContainer`, so that a config which vanishes from the app info turns the
  // puzzle off even after the child container was built.
  if (!config) co_return false;
  // After one success the clock and the assets are not asked again, and the bindings are not
  // installed twice.
  if (subContainer) co_return true;
  // The flag and the clock come first because they need no waiting: outside the window the assets
  // provider is not asked at all. A false result leaves `subContainer` null, so the next call
  // tries again from the start.
  if (!IsEventAvailable(*config) || !co_await assetsProviderExternal->AreAssetsLoaded(kAssetTag, {})) co_return false;
  subContainer = container->CreateChild();
  // The bindings must be in place before true is returned, since the callers resolve from the
  // child at once.
  subContainer->Install<PuzzleInstaller>();
  co_return true;
}

// The flag overrides the window: with `isFeatureAvailable` false the clock is not read, even if
// the present moment lies between the two timestamps.
bool MinigameViewManagerFacade::IsEventAvailable(const MinigameConfigDto& config) const {
  return config.isFeatureAvailable && TimeHelper::IsAvailable(*clock, config.availableFromTs, config.availableToTs);
}

}  // namespace puzzle
