#include "core/startup/start_over.h"

#include "core/startup/loading_module.h"

namespace core {

StartOver::StartOver(Ref<ISomethingWentWrongViewManager> errorPopup, Ref<IAssetsProvider> assetsProvider)
    : errorPopup(std::move(errorPopup)), assetsProvider(std::move(assetsProvider)) {}

Task<> StartOver::OfferAnotherTry() {
  co_await errorPopup->ShowErrorPopupUntilClosed();
  co_await assetsProvider->LoadSceneAsync(kPreloadingScene);
}

}  // namespace core
