#pragma once

namespace platform {

class AssetLibrary;
class ComponentRegistry;

/// Teaches the library the kinds "animator" and "skeleton".
void AddAnimationKinds(AssetLibrary& library);

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace platform
