/*
 * Connects the special offers to the application's containers and event bus. A fired trigger
 * reaches the facade through the signal handler, while requests and the popup signal reach it
 * through the signals installer. Both resolve the facade from the module's container and hold no
 * offer state themselves. The global installer declares the messages and exports the trigger
 * handler, and then lets its base class install.
 */
#include "offers/offers_module.h"

#include "contracts/offers/messages.h"
#include "core/scene/scene_token.h"
#include "core/triggers/signals_handler.h"
#include "offers/offer_facade.h"
#include "offers/offer_views.h"
#include "platform/scene/component_registry.h"

namespace offers {
namespace {

// Resolves at each use, so the handlers keep only the container and no facade between calls.
Ref<ISpecialOfferViewManagerFacade> NewFacade(Container& module) {
  return module.Resolve<ISpecialOfferViewManagerFacade>();
}

LobbyExternalButtonDto ToPlacement(const ButtonConfigDto& config) {
  return {.index = config.index, .priority = config.priority, .buttonId = config.buttonId};
}

class SpecialOfferModuleSignalsHandler final : public ISignalsHandler<OnTriggerFiredSignal> {
 public:
  explicit SpecialOfferModuleSignalsHandler(Ref<Container> container) : container(std::move(container)) {}

  int Order() const override { return 50; }

  Task<> HandleSignal(OnTriggerFiredSignal signal) override {
    // The token is the current scene's, so the work is tied to that scene and not to whoever fired
    // the trigger.
    return NewFacade(*container)->HandleTrigger(signal.Model, CurrentSceneToken(*container));
  }

 private:
  Ref<Container> container;
};

class SpecialOfferModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    using Self = SpecialOfferModuleSignalsInstaller;
    eventBus->Serve<GetSpecialOfferConfigRequest>(this, &Self::GetConfig);
    eventBus->Serve<GetSpecialOfferButtonRequest>(this, &Self::GetButton);
    eventBus->Serve<GetSpecialOfferBannerRequest>(this, &Self::GetBanner);
    eventBus->Subscribe<SpecialOfferPopupShouldBeOpenSignal>(this, &Self::OpenPopup);
  }

 private:
  Task<GetSpecialOfferConfigResponse> GetConfig(GetSpecialOfferConfigRequest request) {
    const auto config = co_await NewFacade(*container)->GetConfig(request.CancellationToken);
    // Having no config is a normal answer: the response stays default-constructed, and neither
    // placement is filled in.
    if (!config) co_return {};
    co_return {.IsAvailable = true,
               .LobbyButton = ToPlacement(config->lobbyButtonConfig),
               .BannerButton = ToPlacement(config->bannerButtonConfig)};
  }

  Task<GetSpecialOfferButtonResponse> GetButton(GetSpecialOfferButtonRequest request) {
    co_return {co_await NewFacade(*container)->GetButton(request.CancellationToken)};
  }

  Task<GetSpecialOfferBannerResponse> GetBanner(GetSpecialOfferBannerRequest request) {
    co_return {co_await NewFacade(*container)->GetBanner(request.CancellationToken)};
  }

  // Takes no signal argument, so there is no request token to pass on as the three requests do;
  // the scene's token is used.
  Task<> OpenPopup() { return NewFacade(*container)->ShowSpecialOffer(CurrentSceneToken(*container)); }
};

}  // namespace

void SpecialOfferModuleInstaller::InstallBindings() {
  container->Bind<ISpecialOfferViewManagerFacade, SpecialOfferViewManagerFacade>();
  container->Bind<ISignalsHandler<OnTriggerFiredSignal>, SpecialOfferModuleSignalsHandler>();
  container->Install<SpecialOfferModuleSignalsInstaller>();
}

void SpecialOfferModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<SpecialOfferPopupView, PuzzleSpecialOfferButtonView, PuzzleSpecialOfferBannerView>();
}

void SpecialOfferModuleGlobalInstaller::InstallBindings() {
  // Keep this before the base class's InstallBindings, since the module's signals installer serves
  // and subscribes to these messages.
  DeclareSpecialOfferMessages(*container->Resolve<SignalBus>());
  Export<ISignalsHandler<OnTriggerFiredSignal>>();
  GlobalInstallerBase::InstallBindings();
}

}  // namespace offers
