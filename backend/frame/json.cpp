#include "backend/frame/json.h"

#include "backend/frame/refusal.h"

namespace backend {

Json ParseObject(std::string_view text) {
  // The library parses any depth, and then overflows the stack when it copies the value.
  constexpr int kMaxDepth = 32;
  auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw Refusal(kBadRequest, "The JSON is nested too deeply");
    return true;
  };
  Json value = Json::parse(text, limitDepth, false);
  if (!value.is_object()) throw Refusal(kBadRequest, "Expected a JSON object");
  return value;
}

std::string Print(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace backend
