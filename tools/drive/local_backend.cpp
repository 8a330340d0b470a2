/*
 * Carries a client's request to a backend object by a direct call, writing a form out as multipart
 * text first, and hands back the reply's status and body.
 */
#include "tools/drive/local_backend.h"

#include "platform/text/format.h"

namespace drive {
namespace {

constexpr std::string_view kBoundary = "------------------------6d0c1f7be2a94358";

std::string EncodeForm(const TextPairs& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += Format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"\r\n\r\n{2}\r\n", kBoundary, name, value);
  }
  return body + Format("--{0}--\r\n", kBoundary);
}

}  // namespace

HttpResponse AskLocalBackend(backend::Backend& server, std::string_view backendUrl, const HttpRequest& request) {
  // This test comes first because the path is cut out below by the length of the prefix alone.
  if (!request.url.starts_with(backendUrl)) return {.networkError = "The host cannot be found"};
  backend::HttpRequest sent{request.method, request.url.substr(backendUrl.size()), request.headers, request.body};
  if (request.form) {
    // The header must name the boundary that `EncodeForm` writes, or the parts could not be told
    // apart.
    sent.headers.emplace_back("Content-Type", Format("multipart/form-data; boundary={0}", kBoundary));
    sent.body = EncodeForm(*request.form);
  }
  backend::HttpReply reply = server.Handle(sent);
  return {.status = reply.status, .body = std::move(reply.body)};
}

}  // namespace drive
