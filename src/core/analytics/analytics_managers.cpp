/*
 * Sends analytics events to the backend, an attribution service and a social network. Events for
 * the backend are mapped to an endpoint and posted with the default headers and body, and failures
 * are logged rather than thrown. The revenue methods check their parameters and throw on a wrong
 * set.
 */
#include "core/analytics/analytics_managers.h"

#include <stdexcept>

#include "core/records/envelope.h"

namespace core {
namespace {

constexpr char LOBBY_LOADED_ENDPOINT[] = "games-slots/bi/lobby-loaded";
constexpr char SLOT_LOADED_ENDPOINT[] = "games-slots/bi/slot-loaded";

// Matches the whole key; null means that the backend doesn't take the event.
const char* FindEndpoint(std::string_view eventKey) {
  if (eventKey == kLobbyLoadedEvent) return LOBBY_LOADED_ENDPOINT;
  if (eventKey == kSlotLoadedEvent) return SLOT_LOADED_ENDPOINT;
  return nullptr;
}

// The result refers into `parameters` and must not outlive it.
const std::string& Require(const TextPairs& parameters, const std::string& name) {
  const std::string* value = FindValue(parameters, name);
  if (!value) throw std::invalid_argument("Revenue needs the parameter " + name);
  return *value;
}

}  // namespace

// True only if the backend replied without errors. An unknown event, a failed request and a reply
// with errors all give false.
Task<bool> AnalyticsService::LogEvent(std::string eventKey, TextPairs eventParams) {
  const char* path = FindEndpoint(eventKey);
  if (!path) {
    debug->LogWarning("The backend has no endpoint for the event " + eventKey);
    co_return false;
  }
  try {
    const auto reply = co_await backendApiWorker->SendPostRequest<BackendResponseBase>(
        path, formBuilder->GetDefaultHeaders(), formBuilder->GetDefaultBody(eventParams));
    co_return reply.errors.empty();
  } catch (const std::exception& error) {
    debug->LogError(DescribeRequestFailure(path, error.what()));
    co_return false;
  }
}

// The result is dropped, so callers can't tell whether the event arrived.
Task<> AnalyticsManager::LogEvent(std::string eventKey, TextPairs parameters) {
  co_await analyticsService->LogEvent(std::move(eventKey), std::move(parameters));
}

Task<> AttributionAnalyticsManager::LogRevenue(double price, TextPairs parameters) {
  // An empty token switches revenue off, and the parameters are then not checked either.
  if (settings->attributionRevenueEventToken.empty()) return {};
  // This method is no coroutine, so a missing parameter throws at the call itself, before anything
  // is tracked.
  attribution->TrackEvent({.eventToken = settings->attributionRevenueEventToken,
                           .revenue = price,
                           .currency = Require(parameters, "currency"),
                           .transactionId = Require(parameters, "transactionId")});
  return {};
}

Task<> SocialAnalyticsManager::LogEvent(std::string eventKey, TextPairs parameters) {
  social->LogAppEvent(eventKey, parameters);
  return {};
}

Task<> SocialAnalyticsManager::LogRevenue(double price, TextPairs parameters) {
  if (FindValue(parameters, "price")) throw std::invalid_argument("The price is not a parameter of revenue");
  // The price goes in front of the caller's parameters. The check above keeps the name from
  // appearing twice.
  parameters.emplace(parameters.begin(), "price", Json(price).ToText());
  return LogEvent("purchase", std::move(parameters));
}

}  // namespace core
