/*
 * Puts the rating button into the top panel and keeps its visibility in line with the offer.
 * GetButton checks the offer, loads and instantiates the template and connects the click to the
 * flow; UpdateState asks for the offer again and shows or hides the button. Each wait may outlast
 * the scene or the view, so the token is tested after it before the view is used.
 */
#include "rateus/top_panel_button.h"

namespace rateus {

void RateUsTopPanelButtonView::OnCreated() {
  openRateUsButton->onClick.Subscribe(this, [this] { OnClicked(); });
}

Task<Ref<Template>> RateUsTopPanelButtonViewLoader::LoadButtonAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<RateUsTopPanelButtonView>(kTopPanelButtonKey, token);
}

RateUsTopPanelButtonViewManager::RateUsTopPanelButtonViewManager(
    Ref<IRateUsTopPanelButtonViewLoader> loader, Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IRateUsManager> manager,
    Ref<IRateUsViewManager> rateUsViewManager, Ref<IPopupEventsHelper> popupEventsHelper, Ref<SceneTree> sceneTree)
    : loader(std::move(loader)),
      sceneObjectHelper(std::move(sceneObjectHelper)),
      manager(std::move(manager)),
      rateUsViewManager(std::move(rateUsViewManager)),
      popupEventsHelper(std::move(popupEventsHelper)),
      sceneTree(std::move(sceneTree)) {}

Task<Handle<Node>> RateUsTopPanelButtonViewManager::GetButton(CancellationToken token) {
  AddToDisposables([this] { loader->Dispose(); });
  // Joins the caller's token with the view's own, which is cancelled when the view is destroyed.
  const CancellationToken buttonToken = RegisterToken({viewTokenSource.Token(), token});
  const RateUsInitData offer = co_await manager->GetRateUsInitData();
  // Without an offer no template is loaded, so the panel gets no node at all, not even a hidden
  // one.
  if (!offer.isAvailable || buttonToken.IsCancelled()) co_return nullptr;

  const Ref<Template> source = co_await loader->LoadButtonAsset(buttonToken);
  if (buttonToken.IsCancelled()) co_return nullptr;

  view = sceneObjectHelper->InstantiateObjectWithComponentInScene<RateUsTopPanelButtonView>(source);
  view->OnClicked.Subscribe(this, [this] { rateUsViewManager->ShowPopup(GetToken()).Detach(); });
  view->OnHided.Subscribe(this, [this] { viewTokenSource.Cancel(); });
  popupEventsHelper->OnHidePopup.Subscribe(this, &RateUsTopPanelButtonViewManager::HandleOnHidePopup);
  popupEventsHelper->RegisterToken(buttonToken, this);

  co_await UpdateState();
  // The view may have been destroyed during the update. Its token is then cancelled, and the node
  // must not be touched.
  co_return buttonToken.IsCancelled() ? nullptr : &view->GetNode();
}

Task<> RateUsTopPanelButtonViewManager::UpdateState() {
  const RateUsInitData offer = co_await manager->GetRateUsInitData();
  // A manager that did not make the button looks it up in the scene, and keeps what it finds.
  if (!view) view = sceneTree->FindComponent<RateUsTopPanelButtonView>();
  if (view) view->SetState(offer.isAvailable);
}

void RateUsTopPanelButtonViewManager::HandleOnHidePopup(const Handle<PopupViewBase>& popup) {
  // The thanks come at the end of the flow, when the bonus may have ended the offer. Other popups
  // leave the button as it is.
  if (popup.As<FinishRateUsPopupView>()) UpdateState().Detach();
}

}  // namespace rateus
