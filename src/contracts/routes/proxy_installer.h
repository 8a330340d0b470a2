#pragma once

#include "contracts/shop/messages.h"
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"
#include "framework/modules/global_installer.h"

// The routes. Each installer hears the messages of one module and turns them into those of the modules concerned, so
// that no feature knows another. A route keeps nothing between messages. Requests go through `IEventBus::Serve`: a
// route that fails is logged and gives the "off" answer.

namespace contracts {

class ProxyInstaller : public SignalsInstaller {
 protected:
  /// The stored record, or an empty one.
  Ref<const UserDataDto> UserData() const { return container->Resolve<ISessionStorage<UserDataDto>>()->DataOrEmpty(); }

  /// Completes once the shop shows.
  Task<> OpenShop(std::string place) { co_await eventBus->FireAsync(PaymentPopupShouldBeOpenRequest{.Place = place}); }
};

}  // namespace contracts
