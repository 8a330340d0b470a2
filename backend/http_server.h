#pragma once

#include <memory>

#include "backend/backend.h"

namespace httplib {
class Server;
}

namespace backend {

/// Puts a backend on a loopback port. Requests reach it one at a time.
class HttpServer {
 public:
  /// Takes the port, or a free one for 0. Throws std::runtime_error when it cannot.
  explicit HttpServer(int port);
  ~HttpServer();

  /// Ends in "/".
  const std::string& Url() const { return url; }

  /// Answers requests until `Stop`.
  void Serve(Backend& backend);
  /// From any thread. Does nothing unless `Serve` is running.
  void Stop();

 private:
  std::unique_ptr<httplib::Server> server;
  std::string url;
};

}  // namespace backend
