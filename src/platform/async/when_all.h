#pragma once

#include <tuple>
#include <variant>
#include <vector>

#include "platform/async/task.h"

// The tasks are running already. `WhenAll` ends when the last of them has; it then gives their values in the order of
// the arguments, or fails as the first unsuccessful one in that order did. Later errors are logged as warnings.
namespace platform {
namespace detail {

/// Ends as the task does, and leaves its value in it.
template <class T>
Task<> OutcomeOf(Task<T> task) {
  struct OutcomeWaiter : TaskWaiter<T> {
    void await_resume() const { this->ThrowIfUnsuccessful(); }
  };
  co_await OutcomeWaiter{task.Until({})};
}

template <class T>
auto ValueOf([[maybe_unused]] const Task<T>& task) {
  if constexpr (std::is_void_v<T>) {
    return std::monostate();
  } else {
    return task.GetResult();
  }
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<Task<>> outcomes;
  for (const Task<T>& task : tasks) outcomes.push_back(detail::OutcomeOf(task));
  co_await WhenAll(std::move(outcomes));
  std::vector<T> values;
  for (const Task<T>& task : tasks) values.push_back(task.GetResult());
  co_return values;
}

/// `auto [banner, button] = co_await WhenAll(LoadBanner(), LoadButton());` A task without value gives a monostate.
template <class... T>
Task<std::tuple<decltype(detail::ValueOf(std::declval<Task<T>>()))...>> WhenAll(Task<T>... tasks) {
  co_await WhenAll(std::vector<Task<>>{detail::OutcomeOf(tasks)...});
  co_return std::tuple<decltype(detail::ValueOf(tasks))...>{detail::ValueOf(tasks)...};
}

}  // namespace platform
