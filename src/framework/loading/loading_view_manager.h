#pragma once

#include "framework/loading/loading_manager.h"
#include "framework/loading/loading_view.h"

namespace framework {

class ILoadingViewManager : public virtual Object {
 public:
  /// Runs the commands, and destroys the view that long after the last. A run cannot be cancelled.
  virtual Task<> StartLoading(CancellationToken token, std::chrono::milliseconds delayBeforeViewDestroy) = 0;
};

/// Turns a run's events into states of its view.
class LoadingViewManager final : public ILoadingViewManager {
 public:
  /// Without a view the run goes on unseen.
  LoadingViewManager(const Ref<Handle<ILoadingView>>& view, Ref<ILoadingManager> loadingManager)
      : view(*view), loadingManager(std::move(loadingManager)) {}

  Task<> StartLoading(CancellationToken token, std::chrono::milliseconds delayBeforeViewDestroy) override;

 private:
  ScopeExit FollowRun();
  void ShowProgress(const Ref<ICommand>& command, float commandProgress);

  Handle<ILoadingView> view;
  Ref<ILoadingManager> loadingManager;
};

}  // namespace framework
