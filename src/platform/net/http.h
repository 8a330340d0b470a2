#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/async/object.h"
#include "platform/async/task.h"
#include "platform/text/text_pairs.h"

namespace platform {

/// One request, as a plain value: copy it to send it again.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  TextPairs headers;
  std::optional<TextPairs> form;  // When present, sent as multipart text fields in place of `body`.
  std::string body;
  size_t maxReplyBytes = 16 << 20;
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::seconds stallTimeout{20};                              // How long the server may send nothing.
  std::function<void(uint64_t received, uint64_t total)> onProgress;  // `total` is 0 while it is unknown.

  static HttpRequest Get(std::string url);
  static HttpRequest PostForm(std::string url, TextPairs headers, TextPairs form);
  static HttpRequest PostBody(std::string url, TextPairs headers, std::string body, std::string contentType);

  void SetHeader(std::string name, std::string value);  // Replaces one whose name differs at most in case.
};

/// A failure that sending the same request again would not cure.
class HttpError : public std::runtime_error {
 public:
  explicit HttpError(const std::string& message, int status = 0) : runtime_error(message), status(status) {}

  int status;  // 0 when the transport itself refused the request or the reply.
};

/// What came back: a status with a body, or a network error.
struct HttpResponse {
  int status = 0;
  std::string body;
  std::string networkError;  // Why there is no reply: no connection, a reset, a time-out, a bad certificate.

  bool IsNetworkError() const { return status == 0; }
  bool IsSuccess() const { return status >= 200 && status < 300; }
  void ThrowUnlessSuccess() const;  // Throws HttpError: "HTTP 404".
};

/// Sends requests. Replies arrive at the start of a later frame, never inside Send.
class IHttpTransport : public virtual Object {
 public:
  /// Any status and any network error is a response. The task fails, with HttpError, only for a request that
  /// CheckRequest refuses, a redirect to a refused URL, or a reply longer than `maxReplyBytes`.
  /// Redirects are followed for GET alone, so that no token travels to another host.
  virtual Task<HttpResponse> Send(HttpRequest request) = 0;

  /// Completes the requests that have finished. The engine calls it once a frame.
  virtual void Poll() = 0;
};

/// Throws HttpError unless the URL passes IsFetchableUrl and the headers are free of CR, LF and NUL.
void CheckRequest(const HttpRequest& request);
HttpError ReplyTooLong(const HttpRequest& request);

}  // namespace platform
