#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/scene/component_fields.h"

namespace framework {

/// A field of a component: an event that the template binds, whose text gets a prefix.
struct PrefixedStringEvent {
  void Invoke(const std::string& text) const { event(prefix + text); }

  void Fields(auto& field) {
    field("prefix", prefix);
    field("event", event);
  }

  std::string prefix;
  Event<std::string> event;
};

}  // namespace framework
