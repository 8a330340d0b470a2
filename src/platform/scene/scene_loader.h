#pragma once

#include <string>

#include "platform/async/object.h"
#include "platform/async/task.h"

namespace platform {

class Container;

/// Loads the template `key` and puts it in place of the current scene, under the last part of the key as its name.
/// The old scene is destroyed first, hooks included; it stays if the load fails. `SceneTree::OnSceneLoaded` is raised
/// before the task completes. The container gives the `AssetLibrary` and the `SceneTree`, and injects the scene.
Task<> LoadScene(std::string key, Ref<Container> container);

}  // namespace platform
