#include "core/overlays/loading_popup.h"

#include "platform/anim/tween.h"

namespace core {

Task<ScopeExit> IOverlayLoadingPopupViewManager::ShowPopupScoped(CancellationToken token) {
  co_await ShowPopup(token);
  co_return ScopeExit(Handler<>(this, &IOverlayLoadingPopupViewManager::HidePopup));
}

void LoadingPopupView::OnCreated() {
  anim::RotateBy(*spinner, 360, 3s).SetLoops(anim::kForever);
}

Task<Ref<Template>> OverlayLoadingPopupLoader::LoadPopup(CancellationToken token) {
  return LoadComponentFromAssetObject<LoadingPopupView>("OverlayPopupModule/LoadingPopup", token);
}

OverlayLoadingPopupViewManager::OverlayLoadingPopupViewManager(Ref<IOverlayLoadingPopupLoader> loader,
                                                               Ref<IEventBus> eventBus)
    : BaseOverlayPopupViewManager(std::move(loader), std::move(eventBus)) {}

}  // namespace core
