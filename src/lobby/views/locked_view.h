/*
 * Shows or hides its own node to match a lock status and raises the matching event.
 */
#pragma once

#include "lobby/prelude.h"
#include "platform/scene/component_fields.h"

namespace lobby {

/// A lock indicator, for templates to wire up.
class LockedView final : public Component {
 public:
  Event<> OnLockedEvent;
  Event<> OnUnlockedEvent;

  // The node is switched before the event, so handlers see the new state. The event is raised even
  // if the status is unchanged.
  void SetLockedStatus(bool locked) {
    GetNode().SetActive(locked);
    (locked ? OnLockedEvent : OnUnlockedEvent)();
  }

  void Fields(auto& field) {
    field("OnLockedEvent", OnLockedEvent);
    field("OnUnlockedEvent", OnUnlockedEvent);
  }
  void Operations(auto& operation) { operation("SetLockedStatus", &LockedView::SetLockedStatus); }
};

}  // namespace lobby
