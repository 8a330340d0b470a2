/*
 * Builds the frame waits. A `FrameWaiter` queues itself with the loop when a coroutine suspends on
 * it; the loop asks `IsDue` and wakes it, and `await_resume` turns cancellation or a failed
 * condition into an exception in the coroutine.
 */
#include "platform/async/waits.h"

namespace platform {
namespace detail {
namespace {

// Thirty frames of a sixtieth of a second are half a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

// Due times count from construction, not from the `co_await`. At time 2 in frame 10, a delay of
// 0.5 is due at 2.499999, and no earlier than frame 11 in the update phase.
FrameWaiter::FrameWaiter(Phase phase, Seconds delay, std::function<bool()> condition, CancellationToken token)
    : phase(phase),
      dueTime(Loop::Current().Time() + delay.count() - kTimeTolerance),
      dueFrame(Loop::Current().FrameCount() + (phase == Phase::Update ? 1 : 0)),
      condition(std::move(condition)),
      token(std::move(token)) {}

void FrameWaiter::Begin(Coroutine& suspended) {
  Suspend(suspended);
  Loop& loop = Loop::Current();
  (phase == Phase::Update ? loop.updateWaiters : loop.endOfFrameWaiters).PushBack(*this);
}

bool FrameWaiter::IsDue() {
  if (token.IsCancelled()) return true;
  const Loop& loop = Loop::Current();
  if (loop.Time() < dueTime || loop.FrameCount() < dueFrame) return false;
  try {
    return !condition || !condition();
  } catch (...) {
    // Kept for `await_resume`: thrown from here, it would cut `ResumeDue` short instead of
    // reaching the coroutine.
    conditionError = std::current_exception();
    return true;
  }
}

bool FrameWaiter::WasCancelled() const {
  ThrowIfOwnerLost();
  return token.IsCancelled();
}

void FrameWaiter::await_resume() const {
  if (WasCancelled()) throw Cancelled();
  if (conditionError) std::rethrow_exception(conditionError);
}

}  // namespace detail

using Phase = detail::FrameWaiter::Phase;

detail::FrameWaiter Delay(Seconds delay, CancellationToken token) {
  return {Phase::Update, delay, nullptr, std::move(token)};
}

detail::FrameWaiter NextFrame(CancellationToken token) {
  return Delay(0s, std::move(token));
}

detail::FrameWaiter EndOfFrame(CancellationToken token) {
  return {Phase::EndOfFrame, 0s, nullptr, std::move(token)};
}

detail::FrameWaiter WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return {Phase::Update, 0s, std::move(condition), std::move(token)};
}

Task<> DelayTask(Seconds delay, CancellationToken token) {
  co_await Delay(delay, std::move(token));
}

Task<> WhenCancelled(CancellationToken token) {
  const CompletionSource<> cancelled;
  // The callback's copy shares its result with the returned task, so it works after the local
  // source is gone.
  token.Register([cancelled] { cancelled.TryComplete(); });
  return cancelled.GetTask();
}

}  // namespace platform
