#pragma once

#include <ostream>

#include "platform/json/json.h"

namespace platform {

/// How a failed expectation shows a JSON value.
inline void PrintTo(const Json& json, std::ostream* out) {
  *out << json.Dump();
}

}  // namespace platform
