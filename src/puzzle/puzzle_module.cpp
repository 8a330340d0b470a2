/*
 * Connects the puzzle feature to the rest of the app. Work arrives in two ways: requests on the
 * event bus, answered by the signals installer, and fired triggers, taken by the signals handler.
 * Both resolve a facade at the moment of the call and leave the work to it, keeping no event state
 * themselves. The module's own container holds the bindings, and the global installer makes the
 * trigger handler and the preload command available outside it.
 */
#include "puzzle/puzzle_module.h"

#include "contracts/puzzle/messages.h"
#include "core/startup/startup_command.h"
#include "core/triggers/signals_handler.h"
#include "platform/scene/component_registry.h"
#include "puzzle/entries/lobby_entries.h"
#include "puzzle/entries/shop_reward.h"
#include "puzzle/entries/slot_widget.h"
#include "puzzle/facade.h"
#include "puzzle/sequences.h"

namespace puzzle {
namespace {

// Serves the lobby and the banner button alike. Designated initializers have to keep the order in
// which LobbyExternalButtonDto declares its fields.
LobbyExternalButtonDto ToMinigamesButton(const ButtonConfigDto& config) {
  return {.index = config.index, .priority = config.priority, .buttonId = config.buttonId};
}

/// Waits for the required pictures, and leaves the rest to download in the background.
class PreloadMinigamesCommand final : public BaseCommand {
 public:
  explicit PreloadMinigamesCommand(Ref<IAssetsProviderExternal> assetsProviderExternal)
      : BaseCommand(900, "Loading external assets"), assetsProviderExternal(std::move(assetsProviderExternal)) {}

  Task<> Run() override {
    // Awaited, so the command is not done before these are in, and an error here ends it before
    // the background download starts.
    co_await assetsProviderExternal->PreloadRequiredAssets(kAssetTag, {}, {});
    // Detached: Run neither waits for this download nor learns of its failure.
    assetsProviderExternal->PreloadAllAssets(std::string(kAssetTag), {}, {}).Detach();
  }

 private:
  Ref<IAssetsProviderExternal> assetsProviderExternal;
};

// Keeps the container rather than a facade, so that the facade is resolved anew for each trigger.
class MinigamesModuleSignalsHandler final : public ISignalsHandler<OnTriggerFiredSignal> {
 public:
  explicit MinigamesModuleSignalsHandler(Ref<Container> container) : container(std::move(container)) {}

  int Order() const override { return 40; }

  Task<> HandleSignal(OnTriggerFiredSignal signal) override {
    try {
      co_await container->Resolve<IMinigameViewManagerFacade>()->HandleTrigger(signal.Model);
    } catch (const std::runtime_error& error) {
      container->Resolve<IAppDebugProvider>()->LogError(error.what());  // such as a picture that never came
    }
  }

 private:
  Ref<Container> container;
};

class MinigamesModuleSignalsInstaller final : public SignalsInstaller {
 public:
  // The handlers are members called on `this`, so the installer has to live as long as the bus may
  // serve these requests. A new request type needs its line here and its declaration in
  // DeclareMinigamesMessages.
  void InstallBindings() override {
    using Self = MinigamesModuleSignalsInstaller;
    eventBus->Serve<GetMinigamesButtonRequest>(this, &Self::HandleGetMinigamesButtonRequest);
    eventBus->Serve<GetMinigamesConfigRequest>(this, &Self::HandleGetMinigamesConfigReuqest);
    eventBus->Serve<GetMinigamesExternalUIRequest>(this, &Self::HandleGetMinigamesExternalUIReuqest);
    eventBus->Serve<GetMinigamesBannerRequest>(this, &Self::HandleGetMinigamesBannerRequest);
    eventBus->Serve<GetMinigameRewardRequest>(this, &Self::HandleGetMinigamesRewardRequest);
    eventBus->Serve<GetMinigamesWidgetRequest>(this, &Self::HandleGetMinigamesWidgetRequest);
    eventBus->Serve<UpdateMinigamesDataRequest>(this, &Self::HandleUpdateMinigamesDataRequest);
    eventBus->Serve<OpenMinigamesMainPopupRequest>(this, &Self::HandleOpenMinigamesMainPopupRequest);
  }

 private:
  // Resolved per request instead of being kept in a field; the facade's binding, unlike that of
  // SequenceTurns, is not shared.
  Ref<IMinigameViewManagerFacade> NewFacade() { return container->Resolve<IMinigameViewManagerFacade>(); }

  Task<GetMinigamesButtonResponse> HandleGetMinigamesButtonRequest(GetMinigamesButtonRequest request) {
    co_return {co_await NewFacade()->GetButton(request.CancellationToken)};
  }

  Task<GetMinigamesConfigResponse> HandleGetMinigamesConfigReuqest() {
    const auto config = co_await NewFacade()->GetAvailableMinigameConfig();
    // Without an available minigame the reply keeps its default values, and neither button is
    // converted.
    if (!config) co_return {};
    co_return {.IsMinigameAvailable = true,
               .LobbyButton = ToMinigamesButton(config->lobbyButtonConfig),
               .BannerButton = ToMinigamesButton(config->bannerButtonConfig),
               .FeatureRewards = config->rewardsForPayments};
  }

  Task<GetMinigamesExternalUIResponse> HandleGetMinigamesExternalUIReuqest(GetMinigamesExternalUIRequest request) {
    const Ref<Sprite> background = co_await NewFacade()->GetExternalAssets(request.Place);
    // Availability is derived from the picture itself, so the flag and the sprite cannot disagree:
    // a null background reads as not available.
    co_return {.IsMinigameAvailable = background != nullptr, .Background = background};
  }

  Task<GetMinigamesBannerResponse> HandleGetMinigamesBannerRequest(GetMinigamesBannerRequest request) {
    co_return {co_await NewFacade()->GetBanner(request.CancellationToken)};
  }

  Task<GetMinigameRewardResponse> HandleGetMinigamesRewardRequest(GetMinigameRewardRequest request) {
    co_return {co_await NewFacade()->GetReward(request.Reward, request.CancellationToken)};
  }

  Task<GetMinigamesWidgetResponse> HandleGetMinigamesWidgetRequest(GetMinigamesWidgetRequest request) {
    co_return {co_await NewFacade()->GetWidget(request.CancellationToken)};
  }

  Task<> HandleUpdateMinigamesDataRequest() { return NewFacade()->UpdateData(); }
  // The handler receives no token, so it passes an empty one, and nothing here can cancel the
  // opening.
  Task<> HandleOpenMinigamesMainPopupRequest() { return NewFacade()->OpenMainPopup({}); }
};

}  // namespace

void MinigamesModuleInstaller::InstallBindings() {
  container->Bind<PreloadMinigamesCommand>();
  // Has to be shared: with an instance for each resolve, every sequence would acquire a semaphore
  // of its own and none would wait for another.
  container->Bind<SequenceTurns>().Shared();
  container->Bind<IMinigameViewManagerFacade, MinigameViewManagerFacade>();
  container->Bind<ISignalsHandler<OnTriggerFiredSignal>, MinigamesModuleSignalsHandler>();
  container->Install<MinigamesModuleSignalsInstaller>();
}

// Lists the seven popup views and four smaller ones. A new view has to be added here to be known
// to the registry.
void MinigamesModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<PuzzleMainPopupView, PuzzleCompletePopupView, PuzzlePromoPopupView, PuzzleWelcomePopupView,
               PuzzleNewPiecesPopupView, PuzzleDicePopupView, PuzzleDiceWinPopupView, PuzzlesButtonView,
               PuzzleBannerView, PuzzleRewardView, PuzzleWidgetView>();
}

void MinigamesModuleGlobalInstaller::InstallBindings() {
  // Comes before the base call below, because the bus has to know the message types before anyone
  // serves or fires them.
  DeclareMinigamesMessages(*container->Resolve<SignalBus>());
  // The handler is bound in the module's own container; exporting it lets code outside resolve it.
  Export<ISignalsHandler<OnTriggerFiredSignal>>();
  // The id tells this command apart from other ICommand bindings, and startup code has to ask for
  // it by the same id.
  BindFromResolveGetter<ICommand, PreloadMinigamesCommand>().WithId(kExternalPreloadingCommand);
  GlobalInstallerBase::InstallBindings();
}

}  // namespace puzzle
