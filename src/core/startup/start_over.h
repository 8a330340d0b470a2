#pragma once

#include "core/errors/something_went_wrong.h"

namespace core {

/// The way out of a failure that leaves the player without a screen.
class StartOver final : public virtual Object {
 public:
  StartOver(Ref<ISomethingWentWrongViewManager> errorPopup, Ref<IAssetsProvider> assetsProvider);

  /// Shows the error popup and, once that has closed, runs the start-up again.
  Task<> OfferAnotherTry();

 private:
  Ref<ISomethingWentWrongViewManager> errorPopup;
  Ref<IAssetsProvider> assetsProvider;
};

}  // namespace core
