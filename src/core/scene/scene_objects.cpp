#include "core/scene/scene_objects.h"

#include "platform/di/container.h"

namespace core {

Handle<Node> SceneHelper::RootObjectInstance() {
  // Doomed but not yet gone: the old scene's destroy hooks are running, and what they create belongs to the new one.
  if (!instance || instance->IsDoomed()) instance = CreateSceneRoot();
  return instance;
}

Handle<Node> SceneHelper::CreateSceneRoot() const {
  return tree->CreateNode("SceneRoot");
}

Handle<Node> SceneObjectHelper::InstantiateTemplate(const Ref<Template>& source) {
  return Instantiate(source, container);
}

Handle<Node> SceneObjectHelper::InstantiateTemplateInScene(const Ref<Template>& source) {
  return Instantiate(source, container, container->Resolve<ISceneHelper>()->RootObjectInstance());
}

}  // namespace core
