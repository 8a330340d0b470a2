/*
 * Drives a loading run from start to end and shows it on the view, if there is one. StartLoading
 * follows the run's events, starts it, waits for its completion and a delay, then destroys the
 * view. ShowProgress turns the command events into view states.
 */
#include "framework/loading/loading_view_manager.h"

namespace framework {

Task<> LoadingViewManager::StartLoading(CancellationToken, std::chrono::milliseconds delayBeforeViewDestroy) {
  const ScopeExit stopFollowing = FollowRun();
  const CompletionSource<> completed;
  // Subscribed before the start, because a run with no commands, or with ones that report at once,
  // completes inside StartPreloading.
  loadingManager->OnLoadingCompleted.Subscribe([completed] { completed.TryComplete(); });

  if (view) {
    const Ref<ICommand> first = loadingManager->GetFirstCommand();
    view->SetViewEntity({.TotalCommands = static_cast<float>(loadingManager->TotalCommands()),
                         .CurrentDescription = first ? first->Description : ""});
    view->SceneObject()->KeepAcrossScenes();
  }
  loadingManager->StartPreloading();
  co_await completed.GetTask();

  co_await Delay(delayBeforeViewDestroy);
  if (view) view->SceneObject()->Destroy();
}

ScopeExit LoadingViewManager::FollowRun() {
  ILoadingManager& run = *loadingManager;
  run.OnCommandStartedExecution.Subscribe(this, [this](const Ref<ICommand>& command) { ShowProgress(command, 0); });
  run.OnCommandProgressChanged.Subscribe(this, &LoadingViewManager::ShowProgress);
  // Takes further arguments, so that it fits both events; a failed command fills its share of the
  // bar too.
  const auto showEnded = [this](const Ref<ICommand>& command, const auto&... /*failure*/) { ShowProgress(command, 1); };
  run.OnCommandCompleted.Subscribe(this, showEnded);
  run.OnCommandFailed.Subscribe(this, showEnded);
  return ScopeExit([this, &run] {
    run.OnCommandStartedExecution.UnsubscribeAll(this);
    run.OnCommandProgressChanged.UnsubscribeAll(this);
    run.OnCommandCompleted.UnsubscribeAll(this);
    run.OnCommandFailed.UnsubscribeAll(this);
  });
}

void LoadingViewManager::ShowProgress(const Ref<ICommand>& command, float commandProgress) {
  if (!view) return;
  const auto index = static_cast<float>(loadingManager->CurrentCommandIndex());
  const auto total = static_cast<float>(loadingManager->TotalCommands());
  // With 4 commands, index 1 and progress 0.5, the share is 0.25 and the bar shows 0.25 + 0.25 *
  // 0.5 = 0.375. Skipped commands count in the total, so the bar jumps over their share.
  const float share = 1 / total;
  const float from = share * index;
  const float to = share * (index + 1);
  view->SetViewEntity({from + (to - from) * commandProgress, index, total, command->Description});
}

}  // namespace framework
