#include "shop/lobby_buttons.h"

#include "contracts/places.h"

namespace shop {

ShopEntranceViewManager::ShopEntranceViewManager(Ref<IPaymentViewLoader> loader, Ref<IShopViewManager> shopViewManager,
                                                 Ref<IOverlayLockUIPopupViewManager> locker,
                                                 Ref<ISceneObjectHelper> sceneObjectHelper)
    : loader(std::move(loader)),
      shopViewManager(std::move(shopViewManager)),
      locker(std::move(locker)),
      sceneObjectHelper(std::move(sceneObjectHelper)) {}

Task<Handle<Node>> ShopEntranceViewManager::Create(Load load, CancellationToken requestToken) {
  AddToDisposables([this] { loader->Dispose(); });
  const CancellationToken token = RegisterToken({requestToken});
  const Ref<Template> source = co_await std::invoke(load, loader, token);
  if (token.IsCancelled()) co_return nullptr;

  const auto button = sceneObjectHelper->InstantiateObjectWithComponentInScene<PaymentButtonView>(source);
  button->OnClick.Subscribe(this, &ShopEntranceViewManager::OnClickHandler);
  co_return &button->GetNode();
}

Task<> ShopEntranceViewManager::OnClickHandler() {
  const CancellationToken token = GetToken();
  if (token.IsCancelled()) co_return;
  ScopeExit lock = locker->LockUIScoped(token);
  co_await shopViewManager->ShowPaymentPopup(Places::kLobby, token);
  lock.Run();
  co_await shopViewManager->WaitForDeInitialize();
}

}  // namespace shop
