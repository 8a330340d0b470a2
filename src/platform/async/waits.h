#pragma once

#include <functional>

#include "platform/async/loop.h"
#include "platform/async/task.h"

namespace platform {
namespace detail {

/// A wait that the loop looks at once a frame.
class [[nodiscard]] FrameWaiter : public Waiter {
 public:
  enum class Phase { Update, EndOfFrame };

  FrameWaiter(Phase phase, Seconds delay, std::function<bool()> condition, CancellationToken token);

  bool await_ready() const { return token.IsCancelled() || (condition && !condition()); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    Begin(handle.promise());
  }

  void await_resume() const;

  bool WasCancelled() const;
  bool IsDue();

 private:
  void Begin(Coroutine& suspended);

  Phase phase;
  double dueTime;
  uint64_t dueFrame;
  std::function<bool()> condition;
  CancellationToken token;
  std::exception_ptr conditionError;
};

}  // namespace detail

// Each of these throws `Cancelled` (see `UnlessCancelled`) at once if the token is already cancelled, otherwise in the
// first frame after it is. None allocates.

/// Waits in scaled game time, at least until the next frame.
detail::FrameWaiter Delay(Seconds delay, CancellationToken token = {});

detail::FrameWaiter NextFrame(CancellationToken token = {});

/// Waits until this frame's updates and animations are over; destruction, layout and drawing come after.
detail::FrameWaiter EndOfFrame(CancellationToken token = {});

/// Tests `condition` now, and then once a frame, until it is false.
detail::FrameWaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// `Delay` as a task, to keep or to hand to `WhenAll`.
Task<> DelayTask(Seconds delay, CancellationToken token = {});

/// Completes, successfully, inside the `Cancel` of `token`.
Task<> WhenCancelled(CancellationToken token);

}  // namespace platform
