#pragma once

#include <algorithm>
#include <vector>

#include "core/providers/debug_provider.h"
#include "framework/bus/event_bus.h"
#include "platform/async/semaphore.h"

namespace core {

/// A module's reaction to a signal that several modules take in turn, such as a trigger.
template <class T>
class ISignalsHandler : public virtual Object {
 public:
  /// The lowest goes first.
  virtual int Order() const = 0;
  /// The next handler, and the next signal, wait for this task.
  virtual Task<> HandleSignal(T signal) = 0;
};

/// Passes each signal to all its handlers, one after another and one signal at a time. A handler that fails ends that
/// signal. There must be only one wrapper for a signal type.
template <class T>
class SubscribeWrapper final : public virtual Object {
 public:
  SubscribeWrapper(Ref<IEventBus> eventBus, std::vector<Ref<ISignalsHandler<T>>> handlers,
                   Ref<IAppDebugProvider> appDebugProvider)
      : eventBus(std::move(eventBus)),
        appDebugProvider(std::move(appDebugProvider)),
        orderedHandlers(std::move(handlers)) {
    std::ranges::stable_sort(orderedHandlers, {}, &ISignalsHandler<T>::Order);
  }

  void Subscribe() { eventBus->Subscribe<T>(this, &SubscribeWrapper::Handler); }

  Task<> Handler(T signal) {
    const ScopeExit permit = co_await semaphoreSlim.Acquire();
    try {
      for (const auto& handler : orderedHandlers) co_await handler->HandleSignal(signal);
    } catch (const std::exception& error) {
      appDebugProvider->LogError(error.what());
      throw;
    }
  }

 private:
  Ref<IEventBus> eventBus;
  Ref<IAppDebugProvider> appDebugProvider;
  std::vector<Ref<ISignalsHandler<T>>> orderedHandlers;
  Semaphore semaphoreSlim;
};

}  // namespace core
