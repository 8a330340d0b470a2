#pragma once

#include <stdexcept>
#include <string>

namespace backend {

inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kConflict = 409;

/// Ends a request with a 4xx and a reason. Nothing that the request had changed is stored.
class Refusal : public std::runtime_error {
 public:
  Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}

  int status;
};

}  // namespace backend
