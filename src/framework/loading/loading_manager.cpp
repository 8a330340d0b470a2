/*
 * Wraps an executor as one loading run: OnConstructed hands it the commands and relays its events
 * as the manager's own, so listeners need only the manager.
 */
#include "framework/loading/loading_manager.h"

namespace framework {

LoadingManager::LoadingManager(Ref<ICommandExecutor> commandExecutor, const Ref<CommandList>& commands)
    : commandExecutor(std::move(commandExecutor)), commandsToExecute(*commands) {}

// Weakly: this owns the executor.
template <class... Args, class Own>
void LoadingManager::Forward(Event<Args...>& event, Own ILoadingManager::* own) {
  event.Subscribe([weak = std::weak_ptr(RefTo(this)), own]([[maybe_unused]] const Args&... args) {
    const auto self = weak.lock();
    if (!self) return;
    // OnAllCompleted carries a bool that OnLoadingCompleted has no place for, so it is dropped
    // here.
    if constexpr (std::is_same_v<Own, Event<>>) {
      (*self.*own)();
    } else {
      (*self.*own)(args...);
    }
  });
}

// Not done in the constructor, because Forward needs a Ref to this, and no owner exists that
// early.
void LoadingManager::OnConstructed() {
  commandExecutor->Initialize(commandsToExecute);
  Forward(commandExecutor->OnCommandStartedExecution, &ILoadingManager::OnCommandStartedExecution);
  Forward(commandExecutor->OnCommandCompleted, &ILoadingManager::OnCommandCompleted);
  Forward(commandExecutor->OnCommandFailed, &ILoadingManager::OnCommandFailed);
  Forward(commandExecutor->OnCommandProgressChanged, &ILoadingManager::OnCommandProgressChanged);
  Forward(commandExecutor->OnAllCompleted, &ILoadingManager::OnLoadingCompleted);
}

Ref<ICommand> LoadingManager::GetFirstCommand() const {
  // The executor sorts its own copy, so this list keeps the sender's order.
  return commandsToExecute.empty() ? nullptr : commandsToExecute.front();
}

}  // namespace framework
