/*
 * Ties a suspended coroutine to the completion it awaits and to a token that can wake it sooner,
 * and lets a coroutine that ends finish its own completion.
 */
#include "platform/async/task.h"

namespace platform::detail {

CompletionWaiter::CompletionWaiter(std::shared_ptr<Completion> completion, CancellationToken token)
    : completion(std::move(completion)), token(std::move(token)) {}

CompletionWaiter::~CompletionWaiter() {
  registration.Dispose();
}

void CompletionWaiter::Begin(Coroutine& suspended) {
  Suspend(suspended);
  completion->AddWaiter(*this);
  registration = token.Register([this] { Wake(); });
}

bool CompletionWaiter::WasCancelled() const {
  ThrowIfOwnerLost();
  return token.IsCancelled() || completion->IsCancelled();
}

void CompletionWaiter::ThrowIfUnsuccessful() const {
  if (WasCancelled()) throw Cancelled();
  completion->ThrowIfUnsuccessful();
}

void PromiseBase::FinalWaiter::await_suspend(std::coroutine_handle<> handle) const noexcept {
  // Taken out first, because `destroy` frees the promise and this waiter along with the frame.
  const auto completion = std::move(promise->completion);
  handle.destroy();
  completion->Finish();
}

}  // namespace platform::detail
