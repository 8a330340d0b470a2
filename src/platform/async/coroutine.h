#pragma once

#include <coroutine>
#include <exception>

#include "platform/async/cancellation.h"
#include "platform/async/intrusive_list.h"
#include "platform/async/object.h"

// The machinery under tasks and waits. Game code has no use for it.
namespace platform::detail {

class Waiter;

/// What every task's promise is: known to the loop, holding its object, and ending with it if that is destructible.
class Coroutine : public ListLink<Coroutine> {
 public:
  explicit Coroutine(const Object* owner);
  ~Coroutine();

  std::coroutine_handle<> frame;

 private:
  friend class Waiter;

  bool HasLostOwner() const { return destructible && destructible->IsDestroyed(); }

  Ref<Object> pin;
  const Destructible* destructible = nullptr;
  CancellationRegistration onOwnerDestroyed;
  Waiter* waiter = nullptr;
};

/// One suspended `co_await`. It lives in the coroutine's frame, so waiting allocates nothing.
class Waiter : public ListLink<Waiter> {
 public:
  /// Resumes the coroutine, unless the loop is shutting down.
  void Wake();

 protected:
  void Suspend(Coroutine& suspended);

  /// Throws `Cancelled` if the coroutine's component was destroyed during the wait.
  void ThrowIfOwnerLost() const;

 private:
  Coroutine* coroutine = nullptr;
};

/// How a task ended, and who waits for that. An error that no waiter ever saw is logged when the last holder lets go.
class Completion {
 public:
  ~Completion();

  bool IsDone() const { return done; }
  bool IsCancelled() const { return cancelled; }
  bool HasSucceeded() const { return done && !cancelled && !error; }

  void SetCancelled() { cancelled = true; }
  void SetError(std::exception_ptr exception);
  void AddWaiter(Waiter& waiter) { waiters.PushBack(waiter); }

  /// Marks it done and resumes the waiters in order. The caller keeps the completion alive meanwhile.
  void Finish();
  void ThrowIfUnsuccessful();

 private:
  bool done = false;
  bool cancelled = false;
  bool errorSeen = false;
  std::exception_ptr error;
  IntrusiveList<Waiter> waiters;
};

}  // namespace platform::detail
