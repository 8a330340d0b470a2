/*
 * Wires the daily bonus into the game. The global installer declares the messages, the module
 * installer binds each interface to its class, and the signals installer serves the two requests
 * by which other modules open the popup or get the button.
 */
#include "bonuses/daily/daily_bonus_module.h"

#include "bonuses/daily/daily_bonus_view_managers.h"
#include "contracts/dailybonus/messages.h"
#include "core/scene/scene_token.h"
#include "platform/scene/component_registry.h"

namespace bonuses {
namespace {

class DailyBonusModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    using Self = DailyBonusModuleSignalsInstaller;
    eventBus->Serve<DailyBonusPopupShouldBeOpenRequest>(this, &Self::HandleDailyBonusPopupShouldBeOpenRequest);
    eventBus->Serve<GetDailyBonusButtonRequest>(this, &Self::HandleGetDailyBonusButtonRequest);
  }

 private:
  // Resolves the view manager when the request comes, not while installing. The popup gets the
  // scene's token, whereas the button below gets the one that its request carries.
  Task<> HandleDailyBonusPopupShouldBeOpenRequest() {
    return container->Resolve<IDailyBonusViewManager>()->ShowPopup(CurrentSceneToken(*container));
  }

  // Takes the request by value, so that the coroutine has its own copy while it waits.
  Task<GetDailyBonusButtonResponse> HandleGetDailyBonusButtonRequest(GetDailyBonusButtonRequest request) {
    const auto viewManager = container->Resolve<IDailyBonusButtonViewManager>();
    co_return {.button = co_await viewManager->GetButton(request.CancellationToken)};
  }
};

}  // namespace

void DailyBonusModuleInstaller::InstallBindings() {
  container->Bind<IDailyBonusViewManager, DailyBonusViewManager>();
  container->Bind<IDailyBonusService, DailyBonusService>();
  container->Bind<IDailyBonusManager, DailyBonusManager>();
  container->Bind<IDailyBonusLoader, DailyBonusLoader>();
  container->Bind<IDailyBonusButtonManager, DailyBonusButtonManager>();
  container->Bind<IDailyBonusButtonViewManager, DailyBonusButtonViewManager>();
  container->Install<DailyBonusModuleSignalsInstaller>();
}

void DailyBonusModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<DailyBonusButtonView, DailyBonusPopupView, DayItemView>();
}

void DailyBonusModuleGlobalInstaller::InstallBindings() {
  // Comes before the base's installing, so that the messages are declared before a handler is set
  // up for them.
  DeclareDailyBonusMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace bonuses
