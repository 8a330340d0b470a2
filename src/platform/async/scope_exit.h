#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Runs an action when its scope is left, however that happens: `const ScopeExit unlock([&] { locker->UnlockUI(); });`
/// The action's error is logged. It does not run in a task that the loop destroys at shutdown.
class [[nodiscard]] ScopeExit {
 public:
  ScopeExit() = default;
  explicit ScopeExit(std::function<void()> action) : action(std::move(action)) {}
  ScopeExit(ScopeExit&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
  ScopeExit& operator=(ScopeExit&& other) noexcept;
  ~ScopeExit() { Run(); }

  /// Runs the action now, instead of later.
  void Run();
  void Dismiss() { action = nullptr; }

 private:
  std::function<void()> action;
};

}  // namespace platform
