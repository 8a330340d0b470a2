#pragma once

#include "platform/scene/component_registry.h"
#include "tools/drive/prelude.h"

namespace drive {

/// The components that work the showcase's widgets, as a feature's view would.
void RegisterDemos(ComponentRegistry& registry);

}  // namespace drive
