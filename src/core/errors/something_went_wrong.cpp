/*
 * Shows a popup that reports a failure and offers to write to support. Both public methods go
 * through `Show`, which loads and opens the popup; one finishes as soon as it is open, the other
 * waits for it to close. A click on the support button travels through the view's event to
 * `WriteToSupport`.
 */
#include "core/errors/something_went_wrong.h"

namespace core {

void SomethingWentWrongView::OnCreated() {
  supportButton->onClick.Subscribe(this, [this] { OnSupportButtonClicked(); });
}

Task<Ref<Template>> SomethingWentWrongLoader::LoadPopup(CancellationToken token) {
  return LoadComponentFromAssetObject<SomethingWentWrongView>("ErrorsModule/SomethingWentWrong", token);
}

SomethingWentWrongViewManager::SomethingWentWrongViewManager(Ref<ISomethingWentWrongLoader> loader,
                                                             Ref<ISupportWorker> supportWorker, Ref<IEventBus> eventBus)
    : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)), supportWorker(std::move(supportWorker)) {}

Task<> SomethingWentWrongViewManager::ShowErrorPopup(CancellationToken token) {
  co_await Show(token);
}

Task<> SomethingWentWrongViewManager::ShowErrorPopupUntilClosed(CancellationToken token) {
  // The handle from `Show` tells the helper which popup to wait for.
  co_await PopupsHelper::WaitPopupClosed(co_await Show(token), token);
}

Task<Handle<SomethingWentWrongView>> SomethingWentWrongViewManager::Show(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const Ref<Template> popup = co_await loader->LoadPopup(showing.Token());
  const auto view = co_await OpenPopupView<SomethingWentWrongView, OpenPopupForceRequest>(showing, popup);
  showing.ThrowIfOpeningFailed();
  // The view is tested because the check above can pass and still leave no view to subscribe to.
  if (view) view->OnSupportButtonClicked.Subscribe(this, &SomethingWentWrongViewManager::WriteToSupport);
  co_return view;
}

void SomethingWentWrongViewManager::WriteToSupport() {
  supportWorker->SendMailToSupport({.Subject = "Something went wrong", .IntroMessage = "PASTE YOUR REQUEST HERE"});
}

}  // namespace core
