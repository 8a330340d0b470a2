/*
 * Runs a guard's action at most once, when it is dropped, run early or assigned over.
 */
#include "platform/async/scope_exit.h"

#include "platform/async/loop.h"
#include "platform/log/log.h"

namespace platform {

ScopeExit& ScopeExit::operator=(ScopeExit&& other) noexcept {
  Run();
  action = std::exchange(other.action, nullptr);
  return *this;
}

void ScopeExit::Run() {
  // Emptied first, so the action cannot run again from within itself.
  const auto pending = std::exchange(action, nullptr);
  if (!pending || Loop::IsShuttingDown()) return;
  try {
    pending();
  } catch (...) {
    LogUnhandled();
  }
}

}  // namespace platform
