#pragma once

#include <functional>
#include <type_traits>

#include "framework/bus/answer_guard.h"
#include "framework/bus/messages.h"
#include "platform/di/signal_bus.h"

namespace framework {

/// Sending and hearing messages; `SignalBus` has the rules of delivery. A handler is a member function of `owner`, or
/// a lambda that may capture it. It takes the message or nothing, and may be a coroutine.
class IEventBusSync : public virtual Object {
 public:
  template <class TRequest>
  void Fire(const TRequest& message) const {
    Signals().Fire(message);
  }

  template <class TRequest, class Owner, class Callee>
  void Subscribe(Owner* owner, Callee callee) {
    Signals().Subscribe(Handler<TRequest>(owner, std::move(callee)));
  }

  template <class TRequest, class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    Signals().Unsubscribe(Handler<TRequest>(owner, method));
  }

 protected:
  virtual SignalBus& Signals() const = 0;
};

/// Requests and their answers.
class IEventBusAsync : public virtual IEventBusSync {
 public:
  /// Sends the request and gives its first answer. A request that nobody serves never completes.
  template <class TRequest>
  Task<typename TRequest::Response> FireAsync(const TRequest& request) const {
    const auto answer = request.Callback.NextAnswer();
    Fire(request);
    return answer;
  }

  /// There is one kind of task, so this is `FireAsync`.
  template <class TRequest>
  Task<typename TRequest::Response> FireAsyncLite(const TRequest& request) const {
    return FireAsync(request);
  }

  /// Answers every such request exactly once. `server` is a member function or a lambda that takes the request or
  /// nothing, and gives the response or a task of it; for a `DummyResponse` it may give `void` or a `Task<>`.
  /// If it fails, the error is logged; then, and if it is cancelled, the answer is the "nothing" response.
  template <class TRequest, class Owner, class Server>
  void Serve(Owner* owner, Server server) {
    Subscribe<TRequest>(owner, [=](const TRequest& request) {
      return Answer(request, [=](const TRequest& served) {
        if constexpr (std::is_member_function_pointer_v<Server>) {
          return Call(served, server, owner);
        } else {
          return Call(served, server);
        }
      });
    });
  }

 private:
  template <class TRequest, class... Callee>
  static auto Call(const TRequest& request, const Callee&... callee) {
    if constexpr (std::is_invocable_v<const Callee&..., const TRequest&>) {
      return std::invoke(callee..., request);
    } else {
      return std::invoke(callee...);
    }
  }

  template <class TRequest, class Server>
  static Task<> Answer(TRequest request, Server server) {
    using Response = typename TRequest::Response;
    using Result = decltype(server(request));
    static_assert(
        std::is_same_v<Response, DummyResponse> || !(std::is_void_v<Result> || std::is_same_v<Result, Task<>>),
        "The server of this request must give its response");
    Response response{};
    try {
      if constexpr (std::is_void_v<Result>) {
        server(request);
      } else if constexpr (std::is_same_v<Result, Task<>>) {
        co_await server(request);
      } else if constexpr (std::is_same_v<Result, Task<Response>>) {
        response = co_await server(request);
      } else {
        response = server(request);
      }
    } catch (const std::runtime_error& failure) {
      LogError(TypeName<TRequest>() + " failed: " + failure.what());
    } catch (...) {
      LogUnhandled();  // a fault of ours, not of the outside
    }
    request.Callback(response);
    co_return;
  }
};

/// Where the modules meet: they never call one another.
class IEventBus : public virtual IEventBusSync, public virtual IEventBusAsync {};

/// The event bus over the container's signal bus.
class SignalEventBus final : public IEventBus {
 public:
  explicit SignalEventBus(Ref<SignalBus> signalBus) : signalBus(std::move(signalBus)) {}

 private:
  SignalBus& Signals() const override { return *signalBus; }

  Ref<SignalBus> signalBus;
};

}  // namespace framework
