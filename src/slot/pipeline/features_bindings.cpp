#include "platform/scene/component_registry.h"
#include "slot/installers.h"

namespace slot {

void BindFeatures([[maybe_unused]] Container& container) {}

void RegisterFeatures([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace slot
