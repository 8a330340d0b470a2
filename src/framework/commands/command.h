#pragma once

#include <exception>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace framework {

/// One step of a loading run. Write one by deriving from `BaseCommand`.
class ICommand : public virtual Object {
 public:
  /// Starts the step, which raises either `OnSuccess` or `OnFail`, once: before this returns, or later.
  virtual void Execute() = 0;
  /// Called after the step has failed.
  virtual void Undo() = 0;
  /// False makes the executor skip the step.
  virtual bool IsAvailable() const = 0;
  /// The lowest runs first.
  virtual int Priority() const = 0;

  std::string Description;
  Event<> OnSuccess;
  Event<float> OnProgressChanged;  // 0 to 1
  Event<std::exception_ptr> OnFail;
};

using CommandList = std::vector<Ref<ICommand>>;

/// A command whose body is one coroutine: it succeeds when `Run` returns, and fails when that throws or is cancelled.
class BaseCommand : public ICommand {
 public:
  void Execute() final { RunAndReport().Detach(); }
  void Undo() override {}
  bool IsAvailable() const override { return true; }
  int Priority() const final { return priority; }

  /// The step itself. Outside a loading run it can simply be awaited.
  virtual Task<> Run() = 0;

 protected:
  explicit BaseCommand(int priority, std::string description = {});

 private:
  Task<> RunAndReport();

  int priority;
};

}  // namespace framework
