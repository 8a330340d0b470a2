#pragma once

#include "core/scene/scene_objects.h"
#include "platform/di/container.h"

namespace core {

/// For a flow that a module starts on request, and that ends with the scene of this moment.
inline CancellationToken CurrentSceneToken(Container& container) {
  return container.Resolve<ISceneHelper>()->RootObjectInstance()->DestroyToken();
}

}  // namespace core
