#pragma once

#include <deque>

#include "platform/async/scope_exit.h"
#include "platform/async/task.h"

namespace platform {

/// Lets a limited number of flows through, first come first served: `const auto permit = co_await gate.Acquire();`
/// It must outlive its permits, as it does when it is a member of the object whose coroutines take them.
class Semaphore {
 public:
  explicit Semaphore(int permits = 1) : free(permits) {}
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;

  /// The permit goes back when the guard is dropped.
  Task<ScopeExit> Acquire();

 private:
  ScopeExit Permit();
  void Release();

  int free;
  bool handingOver = false;
  std::deque<CompletionSource<ScopeExit>> queue;
};

}  // namespace platform
