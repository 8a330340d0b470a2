/*
 * Runs a scene change as one coroutine: load, wait for the end-of-frame swap, build at the top of
 * the new scene, announce.
 */
#include "platform/scene/scene_loader.h"

#include "platform/assets/asset_library.h"
#include "platform/async/scope_exit.h"
#include "platform/di/container.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/template.h"

namespace platform {

Task<> LoadScene(std::string key, Ref<Container> container) {
  const auto assets = container->Resolve<AssetLibrary>();
  const auto tree = container->Resolve<SceneTree>();
  const Ref<Template> scene = co_await assets->Load<Template>(key);
  const ScopeExit release([&] { assets->Release(scene); });

  co_await tree->ReplaceScene(scene->GetName());
  // The root is fetched after the swap; taken earlier, it would be the old scene's.
  tree->GetSceneRoot().SetContainer(container);
  scene->Build(*tree, scene->GetName(), container, nullptr);
  tree->OnSceneLoaded(scene->GetName());
}

}  // namespace platform
