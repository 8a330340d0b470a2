/*
 * Turns a path, headers and a body into a POST request. Form and JSON requests both end in `Send`,
 * which owns the retry loop, so they treat a lost connection alike. The same request object goes
 * out on every try, and the text of the last reply is parsed as JSON.
 */
#include "core/backend/api_worker.h"

namespace core {

std::string DescribeRequestFailure(std::string_view path, std::string_view reason) {
  return std::string("Exception on request ").append(path).append(" with error ").append(reason);
}

BackendApiWorker::BackendApiWorker(Ref<IBackendDomainProvider> backendDomainProvider,
                                   Ref<IConnectionLostViewManager> connectionLostViewManager,
                                   Ref<IHttpTransport> transport)
    : backendDomainProvider(std::move(backendDomainProvider)),
      connectionLostViewManager(std::move(connectionLostViewManager)),
      transport(std::move(transport)) {}

Task<Json> BackendApiWorker::PostForm(std::string path, TextPairs headers, TextPairs body) {
  // The domain ends with "/", so `path` must not begin with one.
  return Send(HttpRequest::PostForm(backendDomainProvider->GetDomain() + path, std::move(headers), std::move(body)));
}

Task<Json> BackendApiWorker::PostJson(std::string path, TextPairs headers, Json body) {
  return Send(HttpRequest::PostBody(backendDomainProvider->GetDomain() + path, std::move(headers),
                                    body.IsNull() ? "" : body.Dump(), "application/json"));
}

Task<Json> BackendApiWorker::Send(HttpRequest request) {
  HttpResponse response = co_await transport->Send(request);
  // The first reply that is no network error leaves the loop; an error status is not retried but
  // thrown below.
  while (response.IsNetworkError()) {
    co_await connectionLostViewManager->ShowErrorPopup();
    response = co_await transport->Send(request);
  }
  response.ThrowUnlessSuccess();
  co_return Json::Parse(response.body);
}

}  // namespace core
