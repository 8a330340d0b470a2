#pragma once

#include "platform/async/object.h"

namespace platform {

class AssetLibrary;
class ComponentRegistry;

/// Teaches the library the kinds "template" and "config", whose classes it looks up in `registry` as it loads them.
void AddContentKinds(AssetLibrary& library, Ref<const ComponentRegistry> registry);

}  // namespace platform
