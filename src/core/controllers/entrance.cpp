#include "core/controllers/entrance.h"

namespace core {

void EntranceViewManager::Inject(Ref<IOverlayLockUIPopupViewManager> inputLocker, Ref<ISceneObjectHelper> objects) {
  overlayLockUIPopupViewManager = std::move(inputLocker);
  sceneObjectHelper = std::move(objects);
}

CancellationToken EntranceViewManager::BeginEntrance(const CancellationToken& requestToken, Ref<ILoader> loader) {
  AddToDisposables([loader] { loader->Dispose(); });
  return RegisterToken({requestToken});
}

Task<> EntranceViewManager::OnClickHandler() {
  const CancellationToken token = GetToken();
  if (token.IsCancelled()) co_return;
  ScopeExit lock = overlayLockUIPopupViewManager->LockUIScoped(token);
  co_await OpenPopup(token);
  lock.Run();
  co_await WaitForClose();
  if (!token.IsCancelled()) co_await RefreshButton();
}

}  // namespace core
