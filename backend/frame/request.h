#pragma once

#include "backend/backend.h"
#include "backend/frame/json.h"

namespace backend {

/// The header's value, or the empty text.
std::string_view HeaderOf(const HttpRequest& request, std::string_view name);

/// The path without its leading slashes and its query.
std::string PathOf(const HttpRequest& request);

/// The fields of a request's body, be it a multipart form or a JSON object. Whatever is malformed, missing or of the
/// wrong kind refuses the request.
class Fields {
 public:
  Fields() = default;
  explicit Fields(const HttpRequest& request);

  std::string Text(const std::string& name) const;
  /// A whole number from 0 up, sent as a number or as text.
  uint64_t Number(const std::string& name) const;

 private:
  const Json& Require(const std::string& name) const;

  Json values = Json::object();
};

}  // namespace backend
