/*
 * Wires the missions module together: bindings from interfaces to implementations, the view
 * components, and the two requests through which other modules reach it. A request comes in over
 * the event bus, its handler resolves a view manager from the container, and the awaited result
 * goes back as the response.
 */
#include "missions/missions_module.h"

#include "contracts/missions/messages.h"
#include "missions/missions_view_managers.h"
#include "platform/scene/component_registry.h"

namespace missions {
namespace {

class MissionsModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    eventBus->Serve<CollectMissionRequest>(this, &MissionsModuleSignalsInstaller::HandleCollectMissionRequest);
    eventBus->Serve<GetMissionsButtonRequest>(this, &MissionsModuleSignalsInstaller::HandleGetMissionsButtonRequest);
  }

 private:
  // The response waits for the whole collect, including the closing of the success popup. If
  // nothing was paid, `Reward` is zero coins, not null.
  Task<MissionsRewardResponse> HandleCollectMissionRequest() {
    co_return {.Reward = co_await container->Resolve<IMissionsViewManager>()->TryToCollect()};
  }

  // The request is taken by value, so the coroutine owns its copy while it is suspended.
  Task<GetMissionsButtonResponse> HandleGetMissionsButtonRequest(GetMissionsButtonRequest request) {
    const auto viewManager = container->Resolve<IMissionButtonViewManager>();
    co_return {.button = co_await viewManager->GetButton(request.CancellationToken)};
  }
};

}  // namespace

void MissionsModuleInstaller::InstallBindings() {
  container->Bind<IMissionsViewManager, MissionsViewManager>();
  container->Bind<IMissionsManager, MissionsManager>();
  container->Bind<IMissionsService, MissionsService>();
  container->Bind<IMissionsSuccessViewManager, MissionsSuccessViewManager>();
  container->Bind<IMissionsViewLoader, MissionsViewLoader>();
  container->Bind<IMissionButtonViewManager, MissionButtonViewManager>();
  container->Install<MissionsModuleSignalsInstaller>();
}

void MissionsModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  // These are the view types that `MissionsViewLoader` asks for in its assets; a new one loaded
  // there belongs here too.
  registry.Add<MissionItemView, MissionsPopupView, MissionsSuccessCollectPopup, MissionsButtonView>();
}

void MissionsModuleGlobalInstaller::InstallBindings() {
  // The messages are declared before the base class runs, so whatever it installs can already rely
  // on them.
  DeclareMissionsMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace missions
