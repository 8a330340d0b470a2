/*
 * Connects the requests for timed bonuses to the code that collects them. The module installer
 * binds a service, a manager and a view manager for each bonus, then installs the handlers, which
 * answer a request with the outcome of the matching view manager.
 */
#include "bonuses/timed/time_bonuses_module.h"

#include "bonuses/timed/daily_coins.h"
#include "bonuses/timed/hourly_bonus.h"
#include "contracts/timebonuses/messages.h"

namespace bonuses {
namespace {

class TimeBonusesModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    using Self = TimeBonusesModuleSignalsInstaller;
    eventBus->Serve<CollectDailyCoinsRequest>(this, &Self::HandleCollectDailyCoinsRequest);
    eventBus->Serve<CollectHourlyBonusRequest>(this, &Self::HandleCollectHourlyBonusRequest);
  }

 private:
  Task<CollectDailyCoinsResponse> HandleCollectDailyCoinsRequest() {
    // The response is sent only when TryToCollect() has finished, and carries just whether the
    // coins were paid.
    co_return {.IsSuccess = co_await container->Resolve<IDailyCoinsViewManager>()->TryToCollect()};
  }

  Task<TimeBonusRewardResponse> HandleCollectHourlyBonusRequest() {
    // The prizes themselves are returned, so the asking screen can show them. An empty list means
    // that nothing was won or the collect failed.
    co_return {.Rewards = co_await container->Resolve<IHourlyBonusViewManager>()->TryToCollect()};
  }
};

}  // namespace

void TimeBonusesModuleInstaller::InstallBindings() {
  container->Bind<IDailyCoinsService, DailyCoinsService>();
  container->Bind<IDailyCoinsManager, DailyCoinsManager>();
  container->Bind<IDailyCoinsViewManager, DailyCoinsViewManager>();
  container->Bind<IHourlyBonusService, HourlyBonusService>();
  container->Bind<IHourlyBonusManager, HourlyBonusManager>();
  container->Bind<IHourlyBonusViewManager, HourlyBonusViewManager>();
  // The handlers resolve their view managers from this container on each request, so they depend
  // on the bindings above.
  container->Install<TimeBonusesModuleSignalsInstaller>();
}

void TimeBonusesModuleGlobalInstaller::InstallBindings() {
  // The messages have to be declared before the base goes on to install what serves them.
  DeclareTimeBonusMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace bonuses
