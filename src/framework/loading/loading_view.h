#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/scene/node.h"

namespace framework {

struct LoadingViewConfig;

/// One state of the loading view.
struct LoadingViewEntity {
  float CurrentProgress = 0;  // of the whole run, 0 to 1
  float CurrentCommand = 0;
  float TotalCommands = 0;
  std::string CurrentDescription;
};

/// What the loading screen needs of its view, which is a component.
class ILoadingView : public virtual Object {
 public:
  /// Kept across scenes during the run, and destroyed at its end.
  virtual Handle<Node> SceneObject() const = 0;
  virtual void SetViewEntity(const LoadingViewEntity& entity) = 0;
  virtual void SetConfig(const LoadingViewConfig& config) = 0;
};

/// Makes a component, which may take a while.
template <class T>
class IFactoryAsync : public virtual Object {
 public:
  virtual Task<Handle<T>> CreateAsync(CancellationToken token) = 0;
};

}  // namespace framework
