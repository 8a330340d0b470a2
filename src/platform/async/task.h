#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/async/cancellation.h"
#include "platform/async/coroutine.h"

namespace platform {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct Result : Completion {
  std::optional<T> value;
};

template <>
struct Result<void> : Completion {};

/// Waits for a completion, or until a token gives up on it.
class CompletionWaiter : public Waiter {
 public:
  CompletionWaiter(std::shared_ptr<Completion> completion, CancellationToken token);
  CompletionWaiter(CompletionWaiter&&) = default;
  ~CompletionWaiter();

  bool await_ready() const { return completion->IsDone() || token.IsCancelled(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    Begin(handle.promise());
  }

  bool WasCancelled() const;

 protected:
  void ThrowIfUnsuccessful() const;

  std::shared_ptr<Completion> completion;

 private:
  void Begin(Coroutine& suspended);

  CancellationToken token;
  CancellationRegistration registration;
};

template <class T>
class [[nodiscard]] TaskWaiter : public CompletionWaiter {
 public:
  using CompletionWaiter::CompletionWaiter;

  T await_resume() const {
    ThrowIfUnsuccessful();
    if constexpr (!std::is_void_v<T>) {
      T& value = *static_cast<Result<T>&>(*completion).value;
      if constexpr (std::is_copy_constructible_v<T>) {
        return value;
      } else {
        return std::move(value);
      }
    }
  }
};

}  // namespace detail

/// The result of a coroutine or of a `CompletionSource`. The coroutine starts at once, runs whether or not anybody
/// holds the task, and may be over before the call returns. A task can be copied and awaited any number of times;
/// waiters resume in order, synchronously, when it ends.
///
/// `co_await` gives the value, rethrows the error, or throws `Cancelled`. An error that nobody awaits is logged.
/// A member coroutine keeps its object alive. That of a node or component ends, cancelled, when that is destroyed.
template <class T>
class [[nodiscard]] Task {
 public:
  /// A task that has already succeeded, with a default value.
  Task() : result(std::make_shared<detail::Result<T>>()) {
    if constexpr (!std::is_void_v<T>) result->value.emplace();
    result->Finish();
  }
  explicit Task(std::shared_ptr<detail::Result<T>> result) : result(std::move(result)) {}

  bool IsDone() const { return result->IsDone(); }
  bool HasSucceeded() const { return result->HasSucceeded(); }
  bool IsCancelled() const { return result->IsCancelled(); }

  /// What `co_await` would give, for a task that is done.
  T GetResult() const { return operator co_await().await_resume(); }

  /// Says that nobody is going to wait for this task.
  void Detach() const {}

  /// A wait that ends as cancelled if `token` is cancelled, even when the task is done. The task itself runs on.
  detail::TaskWaiter<T> Until(CancellationToken token) const { return {result, std::move(token)}; }
  detail::TaskWaiter<T> operator co_await() const { return Until({}); }

 private:
  std::shared_ptr<detail::Result<T>> result;
};

/// A task that is completed by hand. Copies share it. The first completion counts, and resumes the waiters before it
/// returns; later ones give false.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(result); }
  bool IsDone() const { return result->IsDone(); }

  bool TryComplete() const
    requires std::is_void_v<T>
  {
    return !IsDone() && Finish();
  }

  template <class Value = T>
  bool TryComplete(Value&& value) const {
    if (IsDone()) return false;
    result->value.emplace(std::forward<Value>(value));
    return Finish();
  }

  bool TryFail(std::exception_ptr error) const {
    if (IsDone()) return false;
    result->SetError(std::move(error));
    return Finish();
  }

  template <std::derived_from<std::exception> Error>
  bool TryFail(const Error& error) const {
    return TryFail(std::make_exception_ptr(error));
  }

  bool TryCancel() const {
    if (IsDone()) return false;
    result->SetCancelled();
    return Finish();
  }

 private:
  bool Finish() const {
    const auto pin = result;  // a waiter may destroy this source
    pin->Finish();
    return true;
  }

  std::shared_ptr<detail::Result<T>> result = std::make_shared<detail::Result<T>>();
};

/// A task that has already succeeded with `value`.
template <class T>
Task<T> CompletedTask(T value) {
  const CompletionSource<T> source;
  source.TryComplete(std::move(value));
  return source.GetTask();
}

namespace detail {

template <class Wait>
struct [[nodiscard]] UnlessCancelledWaiter {
  Wait wait;

  bool await_ready() { return wait.await_ready(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    wait.await_suspend(handle);
  }

  auto await_resume() {
    using Value = decltype(wait.await_resume());
    if constexpr (std::is_void_v<Value>) {
      if (wait.WasCancelled()) return false;
      wait.await_resume();
      return true;
    } else {
      return wait.WasCancelled() ? std::optional<Value>() : std::optional<Value>(wait.await_resume());
    }
  }
};

class PromiseBase : public Coroutine {
 public:
  PromiseBase(const Object* owner, std::shared_ptr<Completion> completion)
      : Coroutine(owner), completion(std::move(completion)) {}

  /// Frees the frame, with its parameters and its hold on the object, before the waiters go on.
  struct FinalWaiter : std::suspend_always {
    PromiseBase* promise;
    void await_suspend(std::coroutine_handle<> handle) const noexcept;
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalWaiter final_suspend() noexcept { return {{}, this}; }
  void unhandled_exception() { completion->SetError(std::current_exception()); }

 protected:
  std::shared_ptr<Completion> completion;
};

template <class T>
struct Returning : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { static_cast<Result<T>&>(*completion).value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

template <class T, bool kIsMember>
struct Promise : Returning<T> {
  template <class... Args>
    requires(!kIsMember)
  explicit Promise(const Args&...) : Returning<T>(nullptr, std::make_shared<Result<T>>()) {}

  template <class... Args>
    requires kIsMember
  explicit Promise(const Object& owner, const Args&...) : Returning<T>(&owner, std::make_shared<Result<T>>()) {}

  Task<T> get_return_object() {
    this->frame = std::coroutine_handle<Promise>::from_promise(*this);
    return Task<T>(std::static_pointer_cast<Result<T>>(this->completion));
  }
};

template <class... Parameters>
struct OwnsParameters {
  static_assert(((!std::is_reference_v<Parameters> && !std::is_same_v<Parameters, std::string_view>) && ...),
                "A coroutine outlives its call: take its parameters by value (std::string, not a view)");
};

}  // namespace detail

/// Turns an expected cancellation into a value: `if (!co_await UnlessCancelled(Delay(1s, token))) co_return;`.
/// Gives a bool for a wait without value, otherwise an optional. Errors are still thrown.
template <class Wait>
auto UnlessCancelled(Wait wait) {
  if constexpr (requires { wait.operator co_await(); }) {
    return UnlessCancelled(wait.operator co_await());
  } else {
    return detail::UnlessCancelledWaiter<Wait>{std::move(wait)};
  }
}

}  // namespace platform

template <class T, class... Parameters>
struct std::coroutine_traits<platform::Task<T>, Parameters...> : platform::detail::OwnsParameters<Parameters...> {
  using promise_type = platform::detail::Promise<T, false>;
};

template <class T, class Owner, class... Parameters>
struct std::coroutine_traits<platform::Task<T>, Owner&, Parameters...>
    : platform::detail::OwnsParameters<Parameters...> {
  static_assert(std::is_convertible_v<Owner*, const platform::Object*>,
                "A member coroutine's class must derive from Object; a free coroutine takes its parameters by value; "
                "a lambda cannot be a coroutine");
  using promise_type = platform::detail::Promise<T, true>;
};
