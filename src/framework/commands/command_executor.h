#pragma once

#include "framework/commands/command.h"

namespace framework {

/// Runs commands one after another, the lowest priority first. A failure is logged and undone, and never ends the run.
class ICommandExecutor : public virtual Object {
 public:
  /// Commands of equal priority keep their order.
  virtual void Initialize(CommandList commands) = 0;
  /// Starts the next available command; their reports move the run on from there.
  virtual void StartExecution() = 0;

  /// In the sorted list; -1 before the first.
  virtual int CurrentCommandIndex() const = 0;
  /// Unavailable ones included.
  virtual int TotalCommands() const = 0;

  virtual bool MoveNext() = 0;
  /// Null before the first.
  virtual Ref<ICommand> Current() const = 0;
  virtual void Reset() = 0;

  Event<Ref<ICommand>> OnCommandStartedExecution;
  Event<Ref<ICommand>> OnCommandCompleted;
  Event<Ref<ICommand>, std::exception_ptr> OnCommandFailed;
  Event<Ref<ICommand>, float> OnCommandProgressChanged;
  Event<bool> OnAllCompleted;  // true if none failed
};

/// The executor of one run. The command that it waits for keeps it alive.
class BaseCommandExecutor final : public ICommandExecutor {
 public:
  void Initialize(CommandList commands) override;
  void StartExecution() override;

  int CurrentCommandIndex() const override { return currentExecutionIndex; }
  int TotalCommands() const override { return static_cast<int>(commandsToExecute.size()); }

  bool MoveNext() override;
  Ref<ICommand> Current() const override;
  void Reset() override { currentExecutionIndex = -1; }

  const Ref<ICommand>& operator[](size_t index) const { return commandsToExecute.at(index); }

 private:
  /// False if the command is skipped.
  bool TryStart(const Ref<ICommand>& command);
  void Attach(ICommand& command);
  void Detach(ICommand& command);
  void HandleSuccess();
  void HandleFailure(const std::exception_ptr& failure);

  CommandList commandsToExecute;
  CommandList failedCommands;
  int currentExecutionIndex = -1;
  const ICommand* unreported = nullptr;
};

}  // namespace framework
