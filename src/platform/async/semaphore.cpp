#include "platform/async/semaphore.h"

namespace platform {

Task<ScopeExit> Semaphore::Acquire() {
  if (free > 0 && queue.empty()) return CompletedTask(Permit());
  return queue.emplace_back().GetTask();
}

ScopeExit Semaphore::Permit() {
  --free;
  return ScopeExit([this] { Release(); });
}

void Semaphore::Release() {
  ++free;
  // A flow that is over at once releases from inside the hand-over; the loop below goes on for it, without nesting.
  if (std::exchange(handingOver, true)) return;
  while (free > 0 && !queue.empty()) {
    const auto next = std::move(queue.front());
    queue.pop_front();
    next.TryComplete(Permit());
  }
  handingOver = false;
}

}  // namespace platform
