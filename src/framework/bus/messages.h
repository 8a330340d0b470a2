#pragma once

// Messages are plain values, built in one expression:
//
//   struct OnShopOpenedSignal : SignalBase { std::string Place; };          OnShopOpenedSignal{.Place = "lobby"}
//   struct OnSlotChosenSignal : SignalBaseWithParameter<std::string> {};    OnSlotChosenSignal{slotId}
//   struct GetBannerRequest : EventBusRequest<GetBannerResponse> { CancellationToken Token; };

#include <concepts>
#include <memory>
#include <string>

#include "framework/prelude.h"

namespace framework {

/// Something that can say whether it is complete. A concept, since a virtual function would cost the messages their
/// designated initializers.
template <class T>
concept IValidatable = requires(const T& entity) {
  { entity.IsValid() } -> std::same_as<bool>;
};

/// The base of signals and of popup entities.
struct BaseEntity {
  std::string Id;

  bool IsValid() const { return !Id.empty(); }
};
static_assert(IValidatable<BaseEntity>);

/// A one-way notice.
struct SignalBase : BaseEntity {};

/// A signal that carries one value.
template <class T>
struct SignalBaseWithParameter : SignalBase {
  template <std::convertible_to<T> Value = T>
  SignalBaseWithParameter(Value model) : Model(std::move(model)) {}

  T Model;
};

/// Fired once when the application quits, while everything still works.
struct OnApplicationQuitSignal : SignalBase {};

/// The response of a request that only reports completion.
struct DummyResponse {
  static const DummyResponse Default;
};
inline const DummyResponse DummyResponse::Default;

/// The way back to a request's sender. All copies of a request share it, so the answer outlives the send.
template <class TResponse>
class AnswerChannel {
 public:
  /// Takes what `Event::Subscribe` takes.
  template <class... Callee>
  SubscriptionId Subscribe(Callee... callee) const {
    return event->Subscribe(std::move(callee)...);
  }
  bool HasSubscribers() const { return event->HasSubscribers(); }

  /// Completes with the next answer, after the handlers that are subscribed by now.
  Task<TResponse> NextAnswer() const {
    const CompletionSource<TResponse> answer;
    const auto id = std::make_shared<SubscriptionId>();
    *id = event->Subscribe([answer, id, raised = event.get()](const TResponse& response) {
      raised->Unsubscribe(*id);
      answer.TryComplete(response);
    });
    return answer.GetTask();
  }

  void operator()(const TResponse& response) const {
    const auto pin = event;  // a handler may drop the request
    (*pin)(response);
  }

 private:
  std::shared_ptr<Event<TResponse>> event = std::make_shared<Event<TResponse>>();
};

/// A message that is answered once. A default-constructed `TResponse` must mean "nothing" or "off": it is the answer
/// when the server fails.
template <class TResponse>
struct EventBusRequest {
  using Response = TResponse;

  /// The sender may subscribe before sending; its handler then runs before the awaiting flow resumes.
  AnswerChannel<TResponse> Callback;
};

}  // namespace framework
