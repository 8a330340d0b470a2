/*
 * Relays the reports of popups to six events and keeps a list of the open ones, from which it
 * tells the first shown and the last hidden.
 */
#include "core/popups/popup_events_helper.h"

namespace core {

void PopupEventsHelper::RegisterToken(const CancellationToken& token, const Object* subscriber) {
  // The callback holds a reference to this object, so it can still detach the handlers when the
  // token is cancelled late.
  token.Register([self = RefTo(this), pinned = subscriber->Pin()] {
    const auto leave = [&](auto&... events) { (events.UnsubscribeAll(pinned.get()), ...); };
    leave(self->OnShow, self->OnHide, self->OnShowPopup, self->OnHidePopup, self->OnFirstPopupShow,
          self->OnLastPopupHide);
  });
}

void PopupEventsHelper::OnShown(const Handle<PopupViewBase>& view) {
  OnShow(view->GetNode().GetName());
  OnShowPopup(view);
  if (view->IsHidden()) return;  // it hid as it was shown, and no report of that will follow
  // Asked before the push, so a popup raises this only if it finds the list empty; a second one on
  // top does not.
  if (!IsAnyOpen()) OnFirstPopupShow();
  openedPopups.push_back(view);
}

void PopupEventsHelper::OnHidden(const Handle<PopupViewBase>& view) {
  std::erase(openedPopups, view);
  OnHide(view->GetNode().GetName());
  OnHidePopup(view);
  if (!IsAnyOpen()) OnLastPopupHide();
}

bool PopupEventsHelper::IsAnyOpen() {
  // A destroyed popup leaves an empty handle, which would otherwise count as open and hold back
  // OnLastPopupHide.
  std::erase_if(openedPopups, [](const Handle<PopupViewBase>& popup) { return !popup; });
  return !openedPopups.empty();
}

}  // namespace core
