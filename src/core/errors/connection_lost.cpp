/*
 * Loads the popup for a lost connection, opens it with a forced request and completes once it has
 * closed, which makes the retry loop in `BackendApiWorker::Send` pause between tries.
 */
#include "core/errors/connection_lost.h"

namespace core {

Task<Ref<Template>> ConnectionLostLoader::LoadPopup(CancellationToken token) {
  return LoadComponentFromAssetObject<ConnectionLostView>("ErrorsModule/ConnectionLost", token);
}

ConnectionLostViewManager::ConnectionLostViewManager(Ref<IConnectionLostLoader> loader, Ref<IEventBus> eventBus)
    : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

Task<> ConnectionLostViewManager::ShowErrorPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const Ref<Template> popup = co_await loader->LoadPopup(showing.Token());
  co_await OpenPopupView<ConnectionLostView, OpenPopupForceRequest>(showing, popup);
  // Comes before the wait, so a failed opening ends the task with an error, which also ends the
  // caller's retry loop.
  showing.ThrowIfOpeningFailed();
  co_await showing.Closed();
}

}  // namespace core
