#include "core/controllers/entrance.h"

namespace core {

void EntranceViewManager::Inject(Ref<IOverlayLockUIPopupViewManager> inputLocker, Ref<ISceneObjectHelper> objects,
                                 Ref<IAppDebugProvider> debug) {
  overlayLockUIPopupViewManager = std::move(inputLocker);
  sceneObjectHelper = std::move(objects);
  appDebugProvider = std::move(debug);
}

CancellationToken EntranceViewManager::BeginEntrance(const CancellationToken& requestToken, Ref<ILoader> loader) {
  AddToDisposables([loader] { loader->Dispose(); });
  return RegisterToken({requestToken});
}

Task<> EntranceViewManager::OnClickHandler() {
  const CancellationToken token = GetToken();
  if (token.IsCancelled()) co_return;
  ScopeExit lock = overlayLockUIPopupViewManager->LockUIScoped(token);
  // A popup that fails to open, or a refresh that fails, ends only this tap's flow; the button stays as it was.
  try {
    co_await OpenPopup(token);
    lock.Run();
    co_await WaitForClose();
    if (!token.IsCancelled()) co_await RefreshButton();
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
  }
}

}  // namespace core
