/*
 * Runs a sorted list of commands one at a time. StartExecution walks to the next available command
 * and returns once one has started; that command's success or failure event ends its turn and
 * calls StartExecution again, until the list is used up and OnAllCompleted fires. Initialize has
 * to come first, as it fills the list and puts the index before the first entry.
 */
#include "framework/commands/command_executor.h"

#include <algorithm>
#include <stdexcept>

#include "framework/utilities/error_text.h"
#include "platform/text/format.h"

namespace framework {
namespace {

/// An error of a listener, or of an undo, must not hold the run up.
void LoggingErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    LogUnhandled();
  }
}

}  // namespace

void BaseCommandExecutor::Initialize(CommandList commands) {
  // Checked before any member changes, so a rejected list leaves the executor's former state as it
  // was.
  if (std::ranges::count(commands, nullptr) > 0) throw std::invalid_argument("The command list has an empty entry");
  std::ranges::stable_sort(commands, {}, &ICommand::Priority);
  commandsToExecute = std::move(commands);
  failedCommands.clear();
  Reset();
}

bool BaseCommandExecutor::MoveNext() {
  if (currentExecutionIndex + 1 >= TotalCommands()) return false;
  ++currentExecutionIndex;
  return true;
}

Ref<ICommand> BaseCommandExecutor::Current() const {
  return currentExecutionIndex < 0 ? nullptr : commandsToExecute[currentExecutionIndex];
}

void BaseCommandExecutor::StartExecution() {
  while (MoveNext()) {
    if (TryStart(Current())) return;
  }
  OnAllCompleted(failedCommands.empty());
}

bool BaseCommandExecutor::TryStart(const Ref<ICommand>& command) {
  // Only compared, not dereferenced. Detach clears it as soon as the command reports, which is how
  // the catch below tells a throw before the report from one after it.
  unreported = command.get();
  try {
    if (!command->IsAvailable()) {
      LogInfo("Command with description " + command->Description + " not available");
      return false;
    }
    Attach(*command);
    LogInfo("Executing " + command->Description + " command");
    LoggingErrors([&] { OnCommandStartedExecution(command); });
    command->Execute();
  } catch (...) {
    // Commands that report at once nest, so the run may have moved on inside this call.
    if (unreported == command.get()) {
      HandleFailure(std::current_exception());
    } else {
      LogUnhandled();
    }
  }
  // True even after a throw: the failure handling or the command's own report has already moved
  // the run on, and a false would make the caller's loop start another command beside it.
  return true;
}

void BaseCommandExecutor::Attach(ICommand& command) {
  command.OnSuccess.Clear();
  command.OnSuccess.Subscribe(this, &BaseCommandExecutor::HandleSuccess);
  command.OnFail.Clear();
  command.OnFail.Subscribe(this, &BaseCommandExecutor::HandleFailure);
  // This one stays after the report, so it must not own the executor.
  command.OnProgressChanged.Clear();
  command.OnProgressChanged.Subscribe([weak = std::weak_ptr(RefTo(this))](float progress) {
    if (const auto self = weak.lock()) self->OnCommandProgressChanged(self->Current(), progress);
  });
}

void BaseCommandExecutor::Detach(ICommand& command) {
  unreported = nullptr;
  command.OnSuccess.UnsubscribeAll(this);
  command.OnFail.UnsubscribeAll(this);
}

void BaseCommandExecutor::HandleSuccess() {
  const Ref<ICommand> command = Current();
  // Detached before anything else, so a second report from the same command cannot advance the run
  // twice.
  Detach(*command);
  LoggingErrors([&] { OnCommandCompleted(command); });
  StartExecution();
}

void BaseCommandExecutor::HandleFailure(const std::exception_ptr& failure) {
  const Ref<ICommand> command = Current();
  LogError(Format("Command failed! {0} with message {1}", command->Description, DescribeError(failure)));
  Detach(*command);
  failedCommands.push_back(command);
  LoggingErrors([&] { OnCommandFailed(command, failure); });
  LoggingErrors([&] { command->Undo(); });
  StartExecution();
}

}  // namespace framework
