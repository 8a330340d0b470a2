#pragma once

#include "framework/popups/popups_view_manager.h"

namespace framework {

/// One popup at a time.
class ShowWhenNoVisiblePopupRule final : public PopupRuleBase {
 public:
  explicit ShowWhenNoVisiblePopupRule(Ref<IPopupsViewManager<PopupEntityBase>> popups) : popups(std::move(popups)) {}

  bool CanBeOpened() const override { return !popups->IsAnyOpenedPopups(); }

 private:
  Ref<IPopupsViewManager<PopupEntityBase>> popups;
};

/// At once, on top of whatever is visible.
class ForceShowPopupRule final : public PopupRuleBase {
 public:
  bool CanBeOpened() const override { return true; }
};

}  // namespace framework
