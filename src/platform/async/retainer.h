#pragma once

#include "platform/async/intrusive_list.h"

namespace platform {

/// Something whose strong references may close a cycle while the game runs: an event, a token, a container. Such
/// cycles are how ownerless controllers stay alive; the loop breaks those that are left when it shuts down.
class Retainer : public detail::ListLink<Retainer> {
 public:
  /// Drops the references. Doing so may destroy this very object: move them into a local and touch nothing after.
  virtual void ReleaseRetained() = 0;

 protected:
  ~Retainer() = default;

  /// Makes this known to the current loop, if there is one. Call it whenever a reference is taken.
  void Retain();
};

}  // namespace platform
