#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

struct Settings {
  std::string appId;
  std::string appToken;
  /// Where the players' database lives. Empty keeps it in memory.
  std::string dataFolder;
  /// The content build's "served" folder (bundles and pictures) and its "rules" folder (the slots).
  std::string servedFolder;
  std::string rulesFolder;
  /// The URL under which clients reach this backend, ending in "/". The URLs of pictures start with it.
  std::string baseUrl = "http://127.0.0.1/";
  /// One seed and one sequence of requests give one sequence of replies.
  uint64_t seed = 0;
  /// The time in Unix seconds. Empty means the system's clock.
  std::function<int64_t()> clock;
};

struct HttpRequest {
  std::string method;
  /// What follows the base URL. Leading slashes and a query are ignored.
  std::string path;
  /// Names match in any case. "Content-Type" tells a multipart form from JSON.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpReply {
  int status = 200;
  std::string contentType;
  std::string body;
};

/// The stand-in backend without its socket: it decides every outcome and keeps the players. Not thread-safe.
class Backend {
 public:
  /// Throws std::runtime_error when the rules or the database cannot be read.
  explicit Backend(Settings settings);
  ~Backend();

  /// Answers one request, and has stored what it changed before it returns. Never throws: a bad request changes
  /// nothing and gets a 4xx whose "errors" hold the reason.
  HttpReply Handle(const HttpRequest& request);

  /// Carries out a JSON object of control commands (listed in docs/architecture.md), such as
  /// {"quiet": true, "player": {"level": 12}, "force": {"spin": "bigWin"}}. They act on the player who logged in last,
  /// or else on the one who will log in first. Answers {"ok": true, ...what was read} or {"ok": false, "error": "..."}.
  /// Never throws. It cannot be reached over HTTP.
  std::string Control(std::string_view commands);

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation;
};

}  // namespace backend
