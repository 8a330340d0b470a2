#pragma once

#include <string>

#include "core/backend/error_view_manager.h"
#include "platform/di/binding_id.h"
#include "platform/json/fields.h"
#include "platform/net/http.h"

namespace core {

/// Posts to the backend's base URL plus a path, and decodes the reply without judging it. A lost connection shows its
/// popup and repeats the request, without limit; an error status or an unreadable reply fails the task.
/// Features use `BackendActions`, which is built on this.
class IBackendApiWorker : public virtual Object {
 public:
  /// Posts a multipart form.
  template <class TResponse>
  Task<TResponse> SendPostRequest(std::string path, TextPairs headers, TextPairs body) {
    co_return FromJson<TResponse>(co_await PostForm(std::move(path), std::move(headers), std::move(body)));
  }

  /// Posts a record as JSON.
  template <class TResponse, class TRequest>
  Task<TResponse> SendPostRequestWithRawBody(std::string path, TextPairs headers, TRequest request) {
    co_return FromJson<TResponse>(co_await PostJson(std::move(path), std::move(headers), ToJson(request)));
  }

 protected:
  virtual Task<Json> PostForm(std::string path, TextPairs headers, TextPairs body) = 0;
  /// A null `body` is sent as the empty text.
  virtual Task<Json> PostJson(std::string path, TextPairs headers, Json body) = 0;
};

/// The log line of a failed request.
std::string DescribeRequestFailure(std::string_view path, std::string_view reason);

class IBackendDomainProvider : public virtual Object {
 public:
  /// The base URL, which ends with "/".
  virtual std::string GetDomain() const = 0;
};

class BackendDomainProvider : public IBackendDomainProvider {
 public:
  explicit BackendDomainProvider(WithId<std::string, "backend_url"> url) : cachedUrl(*url) {}

  std::string GetDomain() const override { return cachedUrl; }

 private:
  std::string cachedUrl;
};

class BackendApiWorker : public IBackendApiWorker {
 public:
  BackendApiWorker(Ref<IBackendDomainProvider> backendDomainProvider,
                   Ref<IConnectionLostViewManager> connectionLostViewManager, Ref<IHttpTransport> transport);

 private:
  Task<Json> PostForm(std::string path, TextPairs headers, TextPairs body) override;
  Task<Json> PostJson(std::string path, TextPairs headers, Json body) override;
  Task<Json> Send(HttpRequest request);

  Ref<IBackendDomainProvider> backendDomainProvider;
  Ref<IConnectionLostViewManager> connectionLostViewManager;
  Ref<IHttpTransport> transport;
};

}  // namespace core
