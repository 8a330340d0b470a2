/*
 * Creates the shop's lobby entrances from the template that the given load function returns, and
 * opens the shop popup with the lobby as the purchase place.
 */
#include "shop/lobby_buttons.h"

#include "contracts/places.h"

namespace shop {

Task<Handle<Node>> ShopEntranceViewManager::Create(Load load, CancellationToken requestToken) {
  const Ref<Template> source = co_await std::invoke(load, loader, BeginEntrance(requestToken, loader));
  const auto button = CreateEntrance<PaymentButtonView>(source);
  co_return button ? &button->GetNode() : nullptr;
}

Task<> ShopEntranceViewManager::OpenPopup(CancellationToken token) {
  return shopViewManager->ShowPaymentPopup(Places::kLobby, token);
}

}  // namespace shop
