#pragma once

#include <exception>
#include <string>

#include "framework/popups/popup_view.h"

namespace framework {

struct OpenPopupResponse {
  Handle<PopupViewBase> OpenedPopup;  // empty if the opening failed or was withdrawn
  std::exception_ptr Exception;
};

/// Answered when the popup is shown: at once, or when the queue reaches it.
struct OpenPopupRequest : EventBusRequest<OpenPopupResponse> {
  Ref<PopupEntityBase> popupData;
};

struct LoadPopupAssetResponse {
  LoadPopupAssetResponse() = default;
  /// A template without a popup view on its root becomes a failure.
  explicit LoadPopupAssetResponse(Ref<Template> result, std::exception_ptr failure = nullptr);

  Ref<Template> Result;
  std::exception_ptr Exception;
};

/// Sent by the popups module for the template of a `PopupEntityWithId`.
struct LoadPopupAssetRequest : EventBusRequest<LoadPopupAssetResponse> {
  std::string AssetId;
};

}  // namespace framework
