/*
 * Wires the rating flow into its containers and serves the two requests through which other
 * modules reach it. One request refreshes the top panel button and then runs the popups, the other
 * hands out the button; both are tied to the current scene by its token. The global installer
 * declares the messages and offers the preload command, which asks the service for the asset list
 * and starts the download.
 */
#include "rateus/rate_us_module.h"

#include "contracts/rateus/messages.h"
#include "core/scene/scene_token.h"
#include "core/startup/startup_command.h"
#include "framework/commands/command.h"
#include "platform/scene/component_registry.h"
#include "rateus/top_panel_button.h"

namespace rateus {
namespace {

/// Only starts the download: nobody should wait for a popup that they may never see.
class RateUsPreloadCommand final : public BaseCommand {
 public:
  RateUsPreloadCommand(Ref<IRateUsService> service, Ref<IAssetsProviderExternal> assetsProviderExternal)
      : BaseCommand(1000, "Preloading rate us"),
        service(std::move(service)),
        assetsProviderExternal(std::move(assetsProviderExternal)) {}

  Task<> Run() override {
    // Detached, so Run completes without waiting for the download, and startup goes on however
    // long that takes.
    assetsProviderExternal->PreloadAllAssets(service->GetExternalAssets(), {}, {}).Detach();
    co_return;
  }

 private:
  Ref<IRateUsService> service;
  Ref<IAssetsProviderExternal> assetsProviderExternal;
};

class RateUsModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    eventBus->Serve<ShowRateUsPopupRequest>(this, &RateUsModuleSignalsInstaller::ShowPopup);
    eventBus->Serve<GetRateUsTopPanelButtonRequest>(this, &RateUsModuleSignalsInstaller::GetButton);
  }

 private:
  Task<> ShowPopup() {
    // Taken before the first wait, so the flow stays bound to the scene that asked, even if the
    // scene changes while the button is being updated.
    const CancellationToken token = CurrentSceneToken(*container);
    co_await container->Resolve<IRateUsTopPanelButtonViewManager>()->UpdateState();
    co_await container->Resolve<IRateUsViewManager>()->ShowPopup(token);
  }

  Task<GetRateUsTopPanelButtonResponse> GetButton() {
    const auto viewManager = container->Resolve<IRateUsTopPanelButtonViewManager>();
    co_return {.InstantiatedObject = co_await viewManager->GetButton(CurrentSceneToken(*container))};
  }
};

}  // namespace

void RateUsModuleInstaller::InstallBindings() {
  container->Bind<IStartRateUsPopupLoader, StartRateUsPopupLoader>();
  container->Bind<IStartRateUsPopupViewManager, StartRateUsPopupViewManager>();
  container->Bind<IFinishRateUsPopupLoader, FinishRateUsPopupLoader>();
  container->Bind<IFinishRateUsPopupViewManager, FinishRateUsPopupViewManager>();
  container->Bind<IStepRateUsPopupLoader, StepRateUsPopupLoader>();
  // One factory for each step, bound in the order of the enum; the flow's constructor takes the
  // steps as a vector. A new step needs a place here and a key in kStepPopupKeys.
  for (const StepType step : {StepType::Design, StepType::Music, StepType::Gameplay, StepType::Luckiness}) {
    container->BindFactory<IStepRateUsPopupViewManager>(
        [step](Container& owner) { return owner.Create<StepRateUsPopupViewManager>(step); });
  }
  container->Bind<IRateUsService, RateUsService>();
  container->Bind<IRateUsManager, RateUsManager>();
  // Shared because the flow remembers its latest run to turn a second one away. The button and the
  // popup request must therefore reach the same object.
  container->Bind<IRateUsViewManager, RateUsViewManager>().Shared();
  container->Bind<IRateUsTopPanelButtonViewLoader, RateUsTopPanelButtonViewLoader>();
  container->Bind<IRateUsTopPanelButtonViewManager, RateUsTopPanelButtonViewManager>();
  container->Bind<RateUsPreloadCommand>();
  container->Install<RateUsModuleSignalsInstaller>();
}

void RateUsModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<StartRateUsPopupView, StepRateUsPopupView, FinishRateUsPopupView, RateUsTopPanelButtonView>();
}

void RateUsModuleGlobalInstaller::InstallBindings() {
  // Declared before the base installs the module, so that the messages are known when the signals
  // installer starts to serve them.
  DeclareRateUsMessages(*container->Resolve<SignalBus>());
  // Bound as a plain ICommand under this id, so that whoever runs the commands of the id needs no
  // type from this module.
  BindFromResolveGetter<ICommand, RateUsPreloadCommand>().WithId(kExternalPreloadingCommand);
  GlobalInstallerBase::InstallBindings();
}

}  // namespace rateus
