#include "platform/scene/component_registry.h"
#include "slot/installers.h"

namespace slot {

void BindReels([[maybe_unused]] Container& container) {}

void RegisterReels([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace slot
