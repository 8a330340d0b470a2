/*
 * Builds requests, checks them and turns bad outcomes into HttpError. The transports call
 * CheckRequest before they send and ReplyTooLong when a body passes the limit, so both kinds
 * report these failures alike.
 */
#include "platform/net/http.h"

#include <strings.h>

#include "platform/net/url.h"

namespace platform {

HttpRequest HttpRequest::Get(std::string url) {
  return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, TextPairs headers, TextPairs form) {
  return {.method = "POST", .url = std::move(url), .headers = std::move(headers), .form = std::move(form)};
}

HttpRequest HttpRequest::PostBody(std::string url, TextPairs headers, std::string body, std::string contentType) {
  HttpRequest request{.method = "POST", .url = std::move(url), .headers = std::move(headers), .body = std::move(body)};
  // Goes through SetHeader so that this type replaces a Content-Type among the given headers,
  // whatever its case.
  request.SetHeader("Content-Type", std::move(contentType));
  return request;
}

void HttpRequest::SetHeader(std::string name, std::string value) {
  // Removes every match, so duplicates collapse into one, which then stands last.
  std::erase_if(headers, [&](const auto& header) { return strcasecmp(header.first.c_str(), name.c_str()) == 0; });
  headers.emplace_back(std::move(name), std::move(value));
}

void HttpResponse::ThrowUnlessSuccess() const {
  // Tested first: a network error has status 0 and would otherwise read "HTTP 0".
  if (IsNetworkError()) throw HttpError("Network error: " + networkError);
  if (!IsSuccess()) throw HttpError("HTTP " + std::to_string(status), status);
}

void CheckRequest(const HttpRequest& request) {
  if (!IsFetchableUrl(request.url)) throw HttpError("The URL is neither https nor http to this machine");
  // The explicit length keeps the NUL, where a plain literal would end.
  constexpr std::string_view kForbidden("\r\n\0", 3);
  for (const auto& [name, value] : request.headers) {
    // A line break would start another header, and a colon would end the name early.
    if (name.empty() || name.find_first_of(kForbidden) != name.npos || name.find(':') != name.npos) {
      throw HttpError("A header's name is malformed");
    }
    // The value may be a token: it stays out of the message.
    if (value.find_first_of(kForbidden) != value.npos) throw HttpError("The header " + name + " holds CR, LF or NUL");
  }
}

HttpError ReplyTooLong(const HttpRequest& request) {
  return HttpError("The reply is longer than " + std::to_string(request.maxReplyBytes) + " bytes");
}

}  // namespace platform
