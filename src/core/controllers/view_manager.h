#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/controllers/disposable.h"
#include "core/prelude.h"

namespace platform {
class AudioClip;
}

namespace core {

class ISoundManager;

/// The base of every controller of a screen, panel, button or popup. A showing begins with `RegisterToken` and ends,
/// in `DeInitialize`, when one of its tokens is cancelled; until then the tokens keep the controller alive.
class ViewManagerBase : public virtual Object {
 public:
  /// Gives the token to pass to everything that the showing starts. If one of `tokens` is cancelled already, the
  /// controller is torn down before this returns.
  CancellationToken RegisterToken(std::initializer_list<CancellationToken> tokens);

  /// Completes when the current showing has been torn down.
  Task<> WaitForDeInitialize() const { return deinitializeWaiter.GetTask(); }

 protected:
  /// Runs the clean-up actions in the order in which they were added; one that fails is logged and stops no other.
  /// An override calls this first.
  virtual void DeInitialize();

  /// Drops the tear-down without running it.
  void ReleaseCancellationToken() { cachedCancellationTokenRegistration.Dispose(); }

  /// The action may capture `this`.
  void AddToDisposables(std::function<void()> action);

  /// Lets `manager` play the clips by name until the showing ends.
  void AddSounds(Ref<ISoundManager> manager, std::vector<Ref<AudioClip>> clips);

  /// What the latest `RegisterToken` gave.
  const CancellationToken& GetToken() const { return cachedCancellationToken; }

 private:
  CancellationToken cachedCancellationToken;
  CancellationRegistration cachedCancellationTokenRegistration;
  std::vector<DisposableActionWrapper> disposables;
  CompletionSource<> deinitializeWaiter;
};

}  // namespace core
