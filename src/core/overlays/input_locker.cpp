#include "core/overlays/input_locker.h"

namespace core {

ScopeExit IOverlayLockUIPopupViewManager::LockUIScoped(const CancellationToken& token) {
  LockUI(token);
  return ScopeExit(Handler<>(this, &IOverlayLockUIPopupViewManager::UnlockUI));
}

Task<Handle<UILockerView>> OverlayUILockerLoader::LoadLocker(CancellationToken token) {
  const Ref<Template> source = co_await LoadAsset<Template>("OverlayPopupModule/UILocker", token);
  if (!source) co_return nullptr;
  const Handle<Node> locker = sceneObjectHelper->InstantiateTemplate(source);
  locker->KeepAcrossScenes();
  co_return locker->GetComponent<UILockerView>();
}

OverlayLockUIPopupViewManager::OverlayLockUIPopupViewManager(Ref<IOverlayUILockerLoader> loader,
                                                             Ref<IAppDebugProvider> appDebugProvider,
                                                             Ref<IPopupEventsHelper> popupEventsHelper)
    : loader(std::move(loader)),
      appDebugProvider(std::move(appDebugProvider)),
      popupEventsHelper(std::move(popupEventsHelper)) {}

Task<> OverlayLockUIPopupViewManager::Init(CancellationToken token) {
  if (IsInitialized()) co_return;
  popupEventsHelper->OnShow.Subscribe(this, &OverlayLockUIPopupViewManager::UnlockUI);
  lockerObject = co_await loader->LoadLocker(token);
  UnlockUI();
}

void OverlayLockUIPopupViewManager::LockUI(const CancellationToken& token) {
  if (!IsInitialized()) return appDebugProvider->LogError("UI Locker", "Cant lock UI because not initialized!");
  holds.push_back(token.Register(Handler<>(this, &OverlayLockUIPopupViewManager::UnlockUI)));
  lockerObject->GetNode().SetActive(!token.IsCancelled());
}

void OverlayLockUIPopupViewManager::UnlockUI() {
  if (!IsInitialized()) return;
  for (CancellationRegistration& hold : std::exchange(holds, {})) hold.Dispose();
  lockerObject->GetNode().SetActive(false);
}

}  // namespace core
