#pragma once

#include "core/prelude.h"
#include "framework/popups/popup_view.h"

namespace core {

struct PopupsHelper {
  /// Gives true when the popup has hidden; false when it is destroyed unhidden (with its scene), when there is none, or
  /// when `token` is cancelled first.
  static Task<bool> WaitPopupClosed(Handle<PopupViewBase> view, CancellationToken token = {});
};

}  // namespace core
