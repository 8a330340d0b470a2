/*
 * Keeps the callbacks of a token in a shared state and runs them when its source is cancelled. A
 * linked source registers a callback with each parent that cancels its own state in turn. Parents
 * hold that callback but not the linked state, so the state must take its callbacks back before it
 * dies.
 */
#include "platform/async/cancellation.h"

#include <list>
#include <utility>
#include <vector>

#include "platform/async/loop.h"
#include "platform/async/retainer.h"
#include "platform/log/log.h"

namespace platform {
namespace detail {

struct CancellationCallback {
  std::function<void()> action;
  // Where the list holds this callback, for removal without a search. `ReleaseRetained` empties
  // it.
  std::list<std::shared_ptr<CancellationCallback>>::iterator place;
};

struct CancellationState final : Retainer, std::enable_shared_from_this<CancellationState> {
  bool cancelled = false;
  std::list<std::shared_ptr<CancellationCallback>> callbacks;

  // Parents refer to a linked state weakly. While callbacks wait on it, it holds itself instead.
  std::vector<CancellationToken> parents;
  std::vector<CancellationRegistration> parentRegistrations;
  std::shared_ptr<CancellationState> self;

  // The parents' callbacks hold a raw pointer to this state, so they must go first.
  ~CancellationState() { LeaveParents(); }

  std::shared_ptr<CancellationCallback> Add(std::function<void()> action) {
    auto callback = std::make_shared<CancellationCallback>(CancellationCallback{std::move(action)});
    callback->place = callbacks.insert(callbacks.end(), callback);
    // A linked state with callbacks must outlive its last token, or a parent's cancellation would
    // no longer reach them. `Remove` ends this hold with the last callback.
    if (!parents.empty()) self = shared_from_this();
    Retain();
    return callback;
  }

  void Remove(CancellationCallback& callback) {
    callbacks.erase(callback.place);
    if (callbacks.empty()) self.reset();
  }

  void Cancel() {
    // The flag is set first: a nested `Cancel` returns here, and a callback registered meanwhile
    // runs at once.
    if (std::exchange(cancelled, true) || Loop::IsShuttingDown()) return;
    // Removing the last callback drops `self`, which may be the last other reference.
    const auto pin = shared_from_this();
    LeaveParents();
    while (!callbacks.empty()) {
      // Taken out and removed before it runs, because the action may dispose its own registration
      // or others. If the first disposes the second, the second never runs.
      const auto action = std::move(callbacks.front()->action);
      Remove(*callbacks.front());
      try {
        action();
      } catch (...) {
        LogUnhandled();
      }
    }
  }

  void LeaveParents() {
    // Comes before `parents.clear()`, since a registration refers to its parent only weakly and
    // needs it alive to remove the callback.
    for (auto& registration : std::exchange(parentRegistrations, {})) registration.Dispose();
    parents.clear();
  }

  void ReleaseRetained() override {
    // Keeps this state alive until the released callbacks are destroyed.
    const auto pin = std::move(self);
    const auto released = std::exchange(callbacks, {});
    for (const auto& callback : released) callback->place = {};
  }
};

}  // namespace detail

void CancellationRegistration::Dispose() {
  const auto owner = std::exchange(state, {}).lock();
  const auto entry = std::exchange(callback, {}).lock();
  if (owner && entry && entry->place != decltype(entry->place)()) owner->Remove(*entry);
}

bool CancellationToken::IsCancelled() const {
  return state && state->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw Cancelled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  CancellationRegistration registration;
  if (IsCancelled()) {
    callback();
  } else if (state) {
    registration.state = state;
    registration.callback = state->Add(std::move(callback));
  }
  return registration;
}

CancellationSource::CancellationSource() {
  token.state = std::make_shared<detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(std::span<const CancellationToken> parents) {
  CancellationSource source;
  detail::CancellationState* state = source.token.state.get();
  for (const CancellationToken& parent : parents) {
    // A parent that is already cancelled runs the callback inside `Register`, which cancels this
    // state and makes further parents pointless.
    if (!parent.state || state->cancelled) continue;
    state->parents.push_back(parent);
    auto registration = parent.Register([state] { state->Cancel(); });
    state->parentRegistrations.push_back(std::move(registration));
  }
  return source;
}

void CancellationSource::Cancel() const {
  token.state->Cancel();
}

}  // namespace platform
