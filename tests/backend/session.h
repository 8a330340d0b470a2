#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "backend/backend.h"
#include "backend/frame/json.h"

namespace backend {

/// The settings of a backend in memory, on the built content.
Settings TestSettings();

/// A backend, and one device that is logged in to it.
class Session {
 public:
  explicit Session(Settings settings = TestSettings());

  void LogIn(const std::string& device);
  /// Builds the backend anew on the same settings. The device keeps its token.
  void Restart();

  /// A request as the game sends it, with the fields as a multipart form.
  HttpRequest Request(const std::string& path, const Json& fields = Json::object()) const;
  HttpReply Send(const std::string& path, const Json& fields = Json::object());
  /// Sends a request that must get a 200, and gives the reply's "data".
  Json Post(const std::string& path, const Json& fields = Json::object());
  /// Gives commands that must succeed.
  Json Control(const Json& commands);
  Json UserData() { return Control({{"get", "userData"}})["userData"]; }
  uint64_t Coins() { return Control({{"get", "player"}})["player"]["coins"]; }

  /// Unix seconds.
  int64_t now = 1'800'000'000;
  Settings settings;
  std::optional<Backend> backend;
  std::string token;
};

}  // namespace backend
