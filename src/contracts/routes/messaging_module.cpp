/*
 * Puts the routing between modules together. It binds a handler for fired triggers in the
 * container, then runs through a list of proxy installers, which connect messages to their
 * handlers on the event bus.
 */
#include "contracts/routes/messaging_module.h"

#include "contracts/routes/core_routes.h"
#include "contracts/routes/lobby_routes.h"
#include "contracts/routes/popup_routes.h"
#include "contracts/routes/promotion_routes.h"
#include "contracts/routes/shop_routes.h"
#include "contracts/routes/slot_routes.h"
#include "contracts/routes/trigger_routes.h"

namespace contracts {
namespace {

// The lobby's and the slot's routes carry all that these two modules need.
class DailyBonusModuleMessagingProxyInstaller final : public ProxyInstaller {
  void InstallBindings() override {}
};
class MissionsModuleMessagingProxyInstaller final : public ProxyInstaller {
  void InstallBindings() override {}
};

}  // namespace

void MessagingModuleInstaller::InstallBindings() {
  // Bound under its interface, so code that wants a handler for this signal need not know the
  // class.
  container->Bind<ISignalsHandler<OnTriggerFiredSignal>, WOFModuleSignalsHandler>();

  // An installer takes effect only through its line here; without it, the requests it serves would
  // have no handler from it.
  container->Install<LobbyModuleMessagingProxyInstaller>();
  container->Install<PaymentModuleMessagingProxyInstaller>();
  container->Install<PopupModuleMessagingProxyInstaller>();
  container->Install<PiggyBankModuleMessagingProxyInstaller>();
  container->Install<GameLoadingModuleMessagingProxyInstaller>();
  container->Install<SlotModuleMessagingProxyInstaller>();
  // This one and the next add no handlers; the requests for their lobby buttons are sent by the
  // lobby's installer above.
  container->Install<DailyBonusModuleMessagingProxyInstaller>();
  container->Install<MissionsModuleMessagingProxyInstaller>();
  container->Install<NewLevelModuleMessagingProxyInstaller>();
  container->Install<BonusGamesMessagingProxyInstaller>();
  container->Install<SettingsModuleMessagingProxyInstaller>();
  container->Install<GameCoreModuleMessagingProxyInstaller>();
  container->Install<MinigamesModuleMessagingProxyInstaller>();
  container->Install<WidgetModuleProxyInstaller>();
  container->Install<SpecialOfferModuleMessagingProxyInstaller>();
  container->Install<InAppMessagingProxyInstaller>();
  container->Install<SignalsHandlerProxyInstaller>();
}

}  // namespace contracts
