#pragma once

#include <utility>

#include "framework/bus/messages.h"

namespace framework {

/// Answers a request exactly once: with what `Send` is given, or else with the "nothing" response when its scope is
/// left. For a server that answers before its flow is over; any other is simpler with `IEventBus::Serve`.
template <class TResponse>
class [[nodiscard]] AnswerGuard {
 public:
  explicit AnswerGuard(const EventBusRequest<TResponse>& request)
      : callback(request.Callback), fallback([this] { Send(); }) {}
  AnswerGuard(const AnswerGuard&) = delete;
  AnswerGuard& operator=(const AnswerGuard&) = delete;

  void Send(const TResponse& response = {}) {
    if (!std::exchange(answered, true)) callback(response);
  }

 private:
  AnswerChannel<TResponse> callback;
  bool answered = false;
  ScopeExit fallback;
};

}  // namespace framework
