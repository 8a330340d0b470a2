#pragma once

#include <tuple>
#include <variant>
#include <vector>

#include "platform/async/task.h"

// The tasks are running already. `WhenAll` ends when the last of them has; it then gives their values in the order of
// the arguments, or fails as the first unsuccessful one in that order did.
namespace platform {
namespace detail {

template <class T>
Task<> Settled(Task<T> task) {
  struct SettledWaiter : TaskWaiter<T> {
    void await_resume() const {}
  };
  co_await SettledWaiter{task.Until({})};
}

template <class T>
auto ValueOf(const Task<T>& task) {
  if constexpr (std::is_void_v<T>) {
    task.GetResult();
    return std::monostate();
  } else {
    return task.GetResult();
  }
}

}  // namespace detail

inline Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) co_await detail::Settled(task);
  for (const Task<>& task : tasks) task.GetResult();
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  for (const Task<T>& task : tasks) co_await detail::Settled(task);
  std::vector<T> values;
  for (const Task<T>& task : tasks) values.push_back(task.GetResult());
  co_return values;
}

/// `auto [banner, button] = co_await WhenAll(LoadBanner(), LoadButton());` A task without value gives a monostate.
template <class... T>
Task<std::tuple<decltype(detail::ValueOf(std::declval<Task<T>>()))...>> WhenAll(Task<T>... tasks) {
  for (const Task<>& settled : std::vector{detail::Settled(tasks)...}) co_await settled;
  co_return std::tuple<decltype(detail::ValueOf(tasks))...>{detail::ValueOf(tasks)...};
}

}  // namespace platform
