/*
 * Passes the game's requests on to the real transport while recording them and applying planned
 * faults. A request is recorded, takes at most one fault, goes to the backend unless the fault
 * forbids it, and is then delayed and rewritten before the game gets the reply. The record and the
 * list of faults are shared with whoever drives the game.
 */
#include "tools/drive/network.h"

#include "platform/async/waits.h"

namespace drive {
namespace {

Json BodyOf(const HttpRequest& request) {
  if (request.form) {
    Json form = Json::Object();
    for (const auto& [name, value] : *request.form) form.Set(name, value);
    return form;
  }
  try {
    return request.body.empty() ? Json() : Json::Parse(request.body);
  } catch (const JsonError&) {
    // A body that is not JSON is kept as plain text, so recording does not fail on it.
    return request.body;
  }
}

}  // namespace

std::string SentRequest::Header(std::string_view name) const {
  const std::string* value = FindValue(headers, name);
  return value ? *value : "";
}

bool PathMatches(std::string_view path, std::string_view pattern) {
  return pattern.ends_with('/') ? path.find(pattern) != path.npos : path.ends_with(pattern);
}

Network::Network(Ref<IHttpTransport> transport, std::string backendUrl, std::function<double()> time)
    : transport(std::move(transport)), backendUrl(std::move(backendUrl)), time(std::move(time)) {}

Task<HttpResponse> Network::Send(HttpRequest request) {
  CheckRequest(request);
  // This copy raises the use count that CountOut reads: with two requests out the count is 3, and
  // CountOut gives 2.
  const Ref<bool> isOut = out;
  const Ref<SentRequest> record = Record(request);
  const Fault fault = TakeFault(record->path);

  HttpResponse response{.networkError = "The connection was lost"};
  if (fault.reachesBackend) {
    response = co_await transport->Send(request);
    if (onAnswered) onAnswered(record, response);
  }
  if (!fault.reachesBackend || fault.delay > 0s) co_await Delay(fault.delay);
  if (fault.rewrite) fault.rewrite(response);

  // Filled in after the rewrite, so the record shows what the game gets; during onAnswered the
  // status is still empty.
  record->status = response.status;
  if (request.method != "GET") record->replyText = response.body;
  if (onDelivered) onDelivered(record);
  co_return response;
}

Ref<SentRequest> Network::Record(const HttpRequest& request) {
  // A URL that does not start with the backend's is recorded whole.
  const std::string path = request.url.substr(request.url.starts_with(backendUrl) ? backendUrl.size() : 0);
  return requests.emplace_back(Make<SentRequest>(time(), request.method, path, request.headers, BodyOf(request)));
}

Fault Network::TakeFault(std::string_view path) {
  for (auto fault = faults.begin(); fault != faults.end(); ++fault) {
    if (!PathMatches(path, fault->path)) continue;
    // Copied before the erase destroys the original. With times = 2, the first match leaves 1 and
    // the second reaches 0 and removes the fault.
    const Fault taken = *fault;
    if (fault->times != Fault::kAlways && --fault->times <= 0) faults.erase(fault);
    return taken;
  }
  return {};
}

}  // namespace drive
