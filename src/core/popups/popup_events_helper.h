#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "framework/popups/popup_view.h"

namespace core {

/// The one place that learns of every popup shown and hidden.
class IPopupEventsHelper : public virtual Object {
 public:
  /// When `token` is cancelled, `subscriber`'s handlers leave all six events. Those of others stay.
  virtual void RegisterToken(const CancellationToken& token, const Object* subscriber) = 0;

  /// For the popup routes. A popup destroyed unhidden needs no report: it is forgotten, and raises nothing.
  virtual void OnShown(const Handle<PopupViewBase>& view) = 0;
  virtual void OnHidden(const Handle<PopupViewBase>& view) = 0;

  Event<std::string> OnShow;  // with the name of the popup's object
  Event<std::string> OnHide;
  Event<Handle<PopupViewBase>> OnShowPopup;
  Event<Handle<PopupViewBase>> OnHidePopup;
  Event<> OnFirstPopupShow;
  Event<> OnLastPopupHide;
};

class PopupEventsHelper final : public IPopupEventsHelper {
 public:
  void RegisterToken(const CancellationToken& token, const Object* subscriber) override;
  void OnShown(const Handle<PopupViewBase>& view) override;
  void OnHidden(const Handle<PopupViewBase>& view) override;

 private:
  bool IsAnyOpen();

  std::vector<Handle<PopupViewBase>> openedPopups;
};

}  // namespace core
