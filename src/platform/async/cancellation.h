#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

namespace platform {

/// Ends a cancelled flow. It is no `std::exception`, so a handler for failures lets it pass; nobody logs it.
struct Cancelled {};

namespace detail {
struct CancellationState;
struct CancellationCallback;
}  // namespace detail

/// A callback's place on a token. Dropping the registration leaves the callback in place; `Dispose` removes it, also
/// from inside the callback itself.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;

  void Dispose();

 private:
  friend class CancellationToken;

  std::weak_ptr<detail::CancellationState> state;
  std::weak_ptr<detail::CancellationCallback> callback;
};

/// Tells a flow to stop. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const;
  void ThrowIfCancelled() const;

  /// Runs `callback` inside `Cancel`, in the order of registration; at once if the token is already cancelled. The
  /// token keeps what the callback captures until then. A callback's error is logged and stops no other.
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;

  std::shared_ptr<detail::CancellationState> state;
};

/// The side that cancels. Copies share one token.
class CancellationSource {
 public:
  CancellationSource();

  /// A source that is also cancelled by any of `parents`. It leaves them once it is cancelled, or once it is dropped
  /// with no callback registered, so linking to a long-lived token piles nothing up.
  static CancellationSource Linked(std::span<const CancellationToken> parents);
  static CancellationSource Linked(std::initializer_list<CancellationToken> parents) {
    return Linked(std::span(parents.begin(), parents.size()));
  }

  const CancellationToken& Token() const { return token; }
  bool IsCancelled() const { return token.IsCancelled(); }
  void Cancel() const;

 private:
  CancellationToken token;
};

/// A token that is cancelled as soon as one of the two is.
inline CancellationToken LinkTokens(CancellationToken first, CancellationToken second) {
  return CancellationSource::Linked({std::move(first), std::move(second)}).Token();
}

}  // namespace platform
