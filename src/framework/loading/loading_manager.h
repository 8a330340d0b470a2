#pragma once

#include "framework/commands/command_executor.h"

namespace framework {

/// One loading run.
class ILoadingManager : public virtual Object {
 public:
  virtual Ref<ICommand> CurrentCommand() const = 0;
  virtual int TotalCommands() const = 0;
  virtual int CurrentCommandIndex() const = 0;
  virtual void StartPreloading() = 0;
  /// The first as the sender listed them, not the first to run; null if there is none.
  virtual Ref<ICommand> GetFirstCommand() const = 0;

  Event<Ref<ICommand>> OnCommandStartedExecution;
  Event<Ref<ICommand>> OnCommandCompleted;
  Event<Ref<ICommand>, std::exception_ptr> OnCommandFailed;
  Event<Ref<ICommand>, float> OnCommandProgressChanged;
  Event<> OnLoadingCompleted;  // whatever has failed
};

/// A loading run over a command executor of its own.
class LoadingManager final : public ILoadingManager {
 public:
  LoadingManager(Ref<ICommandExecutor> commandExecutor, const Ref<CommandList>& commands);
  void OnConstructed() override;

  Ref<ICommand> CurrentCommand() const override { return commandExecutor->Current(); }
  int TotalCommands() const override { return commandExecutor->TotalCommands(); }
  int CurrentCommandIndex() const override { return commandExecutor->CurrentCommandIndex(); }
  void StartPreloading() override { commandExecutor->StartExecution(); }
  Ref<ICommand> GetFirstCommand() const override;

 private:
  template <class... Args, class Own>
  void Forward(Event<Args...>& event, Own ILoadingManager::* own);

  Ref<ICommandExecutor> commandExecutor;
  CommandList commandsToExecute;
};

}  // namespace framework
