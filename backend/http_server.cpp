#include "backend/http_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <mutex>

#include "backend/frame/json.h"

namespace backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 64 * 1024;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;

HttpRequest Convert(const httplib::Request& from) {
  HttpRequest request = {from.method, from.path, {from.headers.begin(), from.headers.end()}, from.body};
  if (from.is_multipart_form_data()) {
    // The library has taken the form apart and kept no body.
    Json fields = Json::object();
    for (const auto& [name, part] : from.files) fields[name] = part.content;
    request.body = Print(fields);
    request.headers.insert(request.headers.begin(), {"Content-Type", "application/json"});
  }
  return request;
}

/// For what is refused before the backend sees it.
void GiveReason(const httplib::Request&, httplib::Response& response) {
  if (!response.body.empty()) return;
  const char* reason = "Not a request that this backend takes";
  if (response.status == kLengthRequired) reason = "The body must be plain, and of a declared length";
  if (response.status == kTooLarge) reason = "The body is too large";
  response.set_content(Print({{"success", false}, {"errors", Json::array({reason})}}), "application/json");
}

}  // namespace

HttpServer::HttpServer(int port) : server(std::make_unique<httplib::Server>()) {
  server->set_tcp_nodelay(true);
  server->set_payload_max_length(kMaxBodyBytes);
  // That limit only looks at the declared length: the library would read a chunked or packed body of any size.
  server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (!request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
        (request.method == "GET" || request.has_header("Content-Length"))) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = kLengthRequired;
    return httplib::Server::HandlerResponse::Handled;
  });
  server->set_error_handler(GiveReason);
  // An idle connection would hold one of the few threads while the client's other downloads wait.
  server->set_keep_alive_max_count(1);
  // The library's own choice lets two servers share a port without a word.
  server->set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  int bound = port;
  if (port == 0) {
    bound = server->bind_to_any_port(kLoopback);
  } else if (!server->bind_to_port(kLoopback, port)) {
    bound = -1;
  }
  if (bound < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(port));
  url = std::string("http://") + kLoopback + ":" + std::to_string(bound) + "/";
}

HttpServer::~HttpServer() = default;

void HttpServer::Serve(Backend& backend) {
  std::mutex mutex;
  auto handle = [&](const httplib::Request& request, httplib::Response& response) {
    std::scoped_lock lock(mutex);
    HttpReply reply = backend.Handle(Convert(request));
    if (reply.status >= 400) spdlog::warn("{} for {}: {}", reply.status, Print(request.path), reply.body);
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
  };
  server->Get(".*", handle).Post(".*", handle);
  server->listen_after_bind();
}

void HttpServer::Stop() {
  server->stop();
}

}  // namespace backend
