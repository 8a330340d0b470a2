/*
 * Connects the in-app messages to the rest of the game. A fired trigger reaches the signals
 * handler, which has the view manager show the matching popups, while bus requests for the banner
 * list or for one banner go to the banner view manager. The module installer binds the services
 * behind these, and the global installer declares the messages, offers the two commands and
 * exports the handler.
 */
#include "inapp/inapp_module.h"

#include "core/scene/scene_token.h"
#include "core/startup/startup_command.h"
#include "core/triggers/signals_handler.h"
#include "inapp/banner.h"
#include "platform/scene/component_registry.h"

namespace inapp {
namespace {

/// Holds the later handlers back until the messages of a trigger have closed.
class InAppMessagingModuleSignalsHandler final : public ISignalsHandler<OnTriggerFiredSignal> {
 public:
  explicit InAppMessagingModuleSignalsHandler(Ref<Container> container) : container(std::move(container)) {}

  int Order() const override { return 10; }

  Task<> HandleSignal(OnTriggerFiredSignal signal) override {
    // The popup manager does not look at this flag itself, so without the check messages would
    // show, and limited triggers be used up, with the feature off.
    if (!container->Resolve<IInappMessagingService>()->GetFeatureConfigCached()->isFeatureAvailable) co_return;
    const CancellationToken scene = CurrentSceneToken(*container);
    // Awaited, not detached: this task has to last until the popups are gone for the later
    // handlers to wait.
    co_await container->Resolve<IInAppMessagingViewManager>()->ShowByTrigger(signal.Model, scene);
  }

 private:
  Ref<Container> container;
};

class InAppMessagingModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    using Self = InAppMessagingModuleSignalsInstaller;
    eventBus->Serve<GetInAppMessagesConfigRequest>(this, &Self::GetInAppMessagesConfigRequestHandler);
    eventBus->Serve<GetInAppMessagesBannerRequest>(this, &Self::GetInAppMessagesBannerRequestHandler);
  }

 private:
  GetInAppMessagesConfigResponse GetInAppMessagesConfigRequestHandler() {
    const auto banners = container->Resolve<IInAppMessagingBannerViewManager>()->GetAvailableBannersConfig();
    // With the feature off the answer is the default response; with it on but no banners,
    // IsAvailable is true and the list empty.
    if (!banners) return {};
    return {.IsAvailable = true, .BannerButtons = *banners};
  }

  Task<GetInAppMessagesBannerResponse> GetInAppMessagesBannerRequestHandler(GetInAppMessagesBannerRequest request) {
    const auto banners = container->Resolve<IInAppMessagingBannerViewManager>();
    // GetBanner's null, for an id without a current banner, is passed on inside the response, so
    // the requester has to check for it.
    co_return {co_await banners->GetBanner(request.ButtonId, request.CancellationToken)};
  }
};

}  // namespace

void InAppMessagingModuleInstaller::InstallBindings() {
  container->Install<InAppMessagingModuleSignalsInstaller>();
  container->Bind<ISignalsHandler<OnTriggerFiredSignal>, InAppMessagingModuleSignalsHandler>();
  container->Bind<IInAppMessagingLoader, InAppMessagingLoader>();
  container->Bind<IInappMessagingManager, InAppMessagingManager>();
  container->Bind<IInappMessagingService, InAppMessagingService>();
  container->Bind<IInAppMessagingViewManager, InAppMessagingViewManager>();
  container->Bind<IInAppMessagingBannerLoader, InAppMessagingBannerLoader>();
  container->Bind<IInAppMessagingBannerViewManager, InAppMessagingBannerViewManager>();
  // Both commands are bound under their own types, by which the global installer refers to them.
  container->Bind<InAppMessagingPreloadCommand>();
  container->Bind<InAppMessagingSyncDataCommand>();
}

void InAppMessagingGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  // The same two component types that the loaders name when they load the popup and the banner.
  registry.Add<InAppMessageDynamicPopupView, InAppMessagingBannerView>();
}

void InAppMessagingGlobalInstaller::InstallBindings() {
  DeclareInAppMessagingMessages(*container->Resolve<SignalBus>());
  // Only the preload command carries an id, which sets it apart from other ICommand bindings; the
  // sync command goes without.
  BindFromResolveGetter<ICommand, InAppMessagingPreloadCommand>().WithId(kExternalPreloadingCommand);
  BindFromResolveGetter<ICommand, InAppMessagingSyncDataCommand>();
  Export<ISignalsHandler<OnTriggerFiredSignal>>();
  GlobalInstallerBase::InstallBindings();
}

}  // namespace inapp
