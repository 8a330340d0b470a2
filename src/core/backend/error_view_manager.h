#pragma once

#include "core/prelude.h"

namespace core {

/// Tells the player of a failure, in a popup on top of everything.
class IErrorViewManager : public virtual Object {
 public:
  virtual Task<> ShowErrorPopup(CancellationToken token = {}) = 0;
};

/// The gate that holds requests while the device is offline: its task completes once the popup has closed.
class IConnectionLostViewManager : public IErrorViewManager {};

}  // namespace core
