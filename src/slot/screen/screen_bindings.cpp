#include "platform/scene/component_registry.h"
#include "slot/installers.h"

namespace slot {

void BindScreen([[maybe_unused]] Container& container) {}

void RegisterScreen([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace slot
