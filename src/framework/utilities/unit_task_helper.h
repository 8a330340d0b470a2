#pragma once

#include "framework/prelude.h"

namespace framework {

/// Turns an operation that reports through a callback into a task.
struct UnitTaskHelper {
  /// Calls `start` with a callback; the first value that the callback is given completes the task.
  template <class T, class Start>
  static Task<T> Wait(Start start) {
    const CompletionSource<T> result;
    start([result](T value) { result.TryComplete(std::move(value)); });
    return result.GetTask();
  }
};

}  // namespace framework
