/*
 * Wraps a callable so that clean-up steps can be kept in a list and run later, as
 * `ViewManagerBase` does; both static helpers just build the wrapper.
 */
#pragma once

#include <functional>
#include <utility>

namespace core {

/// A clean-up action as an object. Every `Dispose` runs it again.
class DisposableActionWrapper {
 public:
  explicit DisposableActionWrapper(std::function<void()> action) : cachedAction(std::move(action)) {}

  static DisposableActionWrapper ToIDisposable(std::function<void()> action) {
    return DisposableActionWrapper(std::move(action));
  }

  void Dispose() const {
    // Calling an empty `std::function` would throw `std::bad_function_call`, so an empty action
    // does nothing.
    if (cachedAction) cachedAction();
  }

 private:
  std::function<void()> cachedAction;
};

struct DisposableHelper {
  static DisposableActionWrapper ToDisposable(std::function<void()> action) {
    return DisposableActionWrapper::ToIDisposable(std::move(action));
  }
};

}  // namespace core
