#include "offers/lobby_buttons.h"

#include "platform/async/when_all.h"

namespace offers {

OfferEntranceViewManager::OfferEntranceViewManager(Ref<ISpecialOfferPopupViewManager> viewManager,
                                                   Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager,
                                                   Ref<ISceneObjectHelper> sceneObjectHelper,
                                                   Ref<IAppDebugProvider> appDebugProvider)
    : viewManager(std::move(viewManager)),
      overlayLockUIPopupViewManager(std::move(overlayLockUIPopupViewManager)),
      sceneObjectHelper(std::move(sceneObjectHelper)),
      appDebugProvider(std::move(appDebugProvider)) {}

Task<Handle<Node>> OfferEntranceViewManager::Create(Task<Ref<Template>> loadingTemplate,
                                                    Task<Ref<Sprite>> loadingSprite) {
  try {
    const auto [source, sprite] = co_await WhenAll(loadingTemplate, loadingSprite);
    if (GetToken().IsCancelled()) co_return nullptr;
    const auto view = sceneObjectHelper->InstantiateObjectWithComponentInScene<OfferEntranceView>(source);
    view->SetSprite(sprite);
    view->OnClick.Subscribe(this, [this, view] { OnClickHandler(view).Detach(); });
    co_return &view->GetNode();
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

Task<> OfferEntranceViewManager::OnClickHandler(Handle<OfferEntranceView>) {
  ScopeExit lock = overlayLockUIPopupViewManager->LockUIScoped(GetToken());
  co_await viewManager->ShowPopup(GetToken());
  lock.Run();
  co_await viewManager->WaitForClose();
}

Task<Handle<Node>> PuzzleSpecialOfferButtonViewManager::GetButton(CancellationToken requestToken) {
  AddToDisposables([this] { viewLoader->Dispose(); });
  const CancellationToken token = RegisterToken({requestToken});
  return Create(viewLoader->LoadButton(token), viewLoader->LoadSprite(token));
}

Task<> PuzzleSpecialOfferButtonViewManager::OnClickHandler(Handle<OfferEntranceView> button) {
  co_await OfferEntranceViewManager::OnClickHandler(button);
  if (!GetToken().IsCancelled()) co_await RefreshButton(button);
}

Task<> PuzzleSpecialOfferButtonViewManager::RefreshButton(Handle<OfferEntranceView> button) {
  const Ref<Sprite> sprite = co_await viewLoader->LoadSprite(GetToken());
  if (button) button->SetSprite(sprite);
}

Task<Handle<Node>> SpecialOfferBannerViewManager::GetBanner(CancellationToken requestToken) {
  AddToDisposables([this] { viewLoader->Dispose(); });
  const CancellationToken token = RegisterToken({requestToken});
  return Create(viewLoader->LoadBanner(token), viewLoader->LoadSprite(token));
}

}  // namespace offers
