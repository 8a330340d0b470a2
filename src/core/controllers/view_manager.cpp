#include "core/controllers/view_manager.h"

#include "core/sound/sound.h"

namespace core {

CancellationToken ViewManagerBase::RegisterToken(std::initializer_list<CancellationToken> tokens) {
  // An unfinished waiter is kept: whoever waits for an earlier showing would otherwise wait for ever.
  if (deinitializeWaiter.IsDone()) deinitializeWaiter = {};
  const CancellationToken token = CancellationSource::Linked(tokens).Token();
  cachedCancellationToken = token;
  cachedCancellationTokenRegistration = token.Register(Handler<>(this, &ViewManagerBase::DeInitialize));
  return token;
}

void ViewManagerBase::DeInitialize() {
  const Ref<Object> self = Pin();  // the registration may be its last owner
  const CompletionSource<> waiter = deinitializeWaiter;
  ReleaseCancellationToken();
  for (const DisposableActionWrapper& disposable : std::exchange(disposables, {})) {
    try {
      disposable.Dispose();
    } catch (...) {
      LogUnhandled();
    }
  }
  waiter.TryComplete();
}

void ViewManagerBase::AddToDisposables(std::function<void()> action) {
  disposables.push_back(DisposableHelper::ToDisposable(std::move(action)));
}

void ViewManagerBase::AddSounds(Ref<ISoundManager> manager, AudioClips clips) {
  manager->Add(clips);
  AddToDisposables([manager, clips] { manager->Remove(clips); });
}

}  // namespace core
