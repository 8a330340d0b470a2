/*
 * Ties a coroutine to its owner and carries results to those waiting. A `Waiter` suspends the
 * coroutine; `Completion::Finish` or the owner's destruction wakes it, and it can then throw
 * `Cancelled` if the owner is lost.
 */
#include "platform/async/coroutine.h"

#include "platform/async/loop.h"
#include "platform/log/log.h"

namespace platform::detail {

Coroutine::Coroutine(const Object* owner) {
  if (owner) {
    pin = owner->Pin();
    destructible = owner->AsDestructible();
  }
  Loop::Current().coroutines.PushBack(*this);
  if (destructible) {
    onOwnerDestroyed = destructible->DestroyToken().Register([this] {
      if (waiter) waiter->Wake();
    });
  }
}

Coroutine::~Coroutine() {
  onOwnerDestroyed.Dispose();
}

void Waiter::Suspend(Coroutine& suspended) {
  // The destroy callback has already run by then and would not end a new wait.
  if (suspended.HasLostOwner()) throw Cancelled();
  coroutine = &suspended;
  suspended.waiter = this;
}

void Waiter::Wake() {
  Unlink();
  if (Loop::IsShuttingDown() || coroutine->waiter != this) return;
  // Cleared before resuming, because the coroutine may set its next waiter at once. This waiter
  // may be gone when `resume` returns.
  coroutine->waiter = nullptr;
  coroutine->frame.resume();
}

void Waiter::ThrowIfOwnerLost() const {
  if (coroutine && coroutine->HasLostOwner()) throw Cancelled();
}

Completion::~Completion() {
  if (!error || errorSeen) return;
  try {
    std::rethrow_exception(error);
  } catch (...) {
    LogUnhandled();
  }
}

void Completion::SetError(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const Cancelled&) {
    cancelled = true;
  } catch (...) {
    error = std::move(exception);
  }
}

void Completion::Finish() {
  // Set before waking, or `ThrowIfUnsuccessful` would take the wait for a cancelled one.
  done = true;
  while (Waiter* waiter = waiters.PopFront()) waiter->Wake();
}

void Completion::ThrowIfUnsuccessful() {
  if (!done || cancelled) throw Cancelled();
  if (!error) return;
  errorSeen = true;
  std::rethrow_exception(error);
}

}  // namespace platform::detail
