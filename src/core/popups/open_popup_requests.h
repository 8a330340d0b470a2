#pragma once

#include <any>
#include <exception>

#include "core/prelude.h"
#include "framework/popups/popup_view.h"

namespace core {

struct OpenPopupResponseBase {
  Handle<PopupViewBase> OpenedPopup;  // empty if the opening failed or was withdrawn
  std::exception_ptr Exception;
};

/// Asks for a popup, and is answered when that is shown.
template <class T>
struct OpenPopupRequestBase : EventBusRequest<T> {
  Ref<Template> PopupAsset;
  std::any PopupData;
  CancellationToken Token;  // withdraws the request while it is queued
};

/// Shows the popup at once, on top of any other.
struct OpenPopupForceRequest : OpenPopupRequestBase<OpenPopupResponseBase> {};

/// Shows the popup when no other is visible.
struct OpenPopupQueueRequest : OpenPopupRequestBase<OpenPopupResponseBase> {};

}  // namespace core
