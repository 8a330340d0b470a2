/*
 * Declares the function that adds the UI components to a registry.
 */
#pragma once

#include "framework/prelude.h"

namespace platform {
class ComponentRegistry;
}

namespace framework {

void RegisterUiKitComponents(ComponentRegistry& registry);

}  // namespace framework
