#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace backend {

/// Keeps its keys in order. Adding a key to an object invalidates references to that object's other values.
using Json = nlohmann::ordered_json;

/// Reads a JSON object from outside. Throws Refusal when the text is anything else or is nested too deeply.
Json ParseObject(std::string_view text);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string Print(const Json& value);

}  // namespace backend
