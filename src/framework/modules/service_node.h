#pragma once

#include "framework/prelude.h"
#include "platform/di/container.h"
#include "platform/scene/scene_tree.h"

namespace framework {

/// A service that is a component: injected, on a node of its own that is named after it and outlives the scenes.
template <class T>
Ref<T> CreateOnNewNode(Container& container) {
  const Ref<T> component = container.Create<T>();
  const Handle<Node> node = container.Resolve<SceneTree>()->CreateNode(TypeName<T>());
  node->KeepAcrossScenes();
  node->AddComponent(component);
  return component;
}

}  // namespace framework
