// Parsing and printing: the only file that sees the JSON library.

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/json/json.h"

namespace platform {

/// Builds a `Json` from the parser's events. The parser does not recurse, so the depth can be capped here.
class JsonBuilder final : public nlohmann::json::json_sax_t {
 public:
  // Moves the result out, so call it once, after parsing has ended.
  Json TakeRoot() { return std::move(root); }

  bool null() override { return Add(Json()); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  // The parser sends non-negative integers here and negative ones to `number_integer`. Those too
  // large for 64 bits arrive as floats.
  bool number_unsigned(uint64_t number) override { return Add(number); }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // Chooses the member that the next value will fill. In {"a":1,"b":2,"a":3} `current` becomes 0,
  // 1, then 0 again, so the result is {"a":3,"b":2}.
  bool key(std::string& key) override {
    Level& level = levels.back();
    auto& members = std::get<std::vector<JsonMember>>(level.container.value);
    // A small object is searched; a large one is indexed, so that parsing stays linear.
    if (members.size() < kIndexedFrom) {
      level.current = std::ranges::find(members, key, &JsonMember::key) - members.begin();
    } else {
      // The first pass indexes the members found by searching. Later ones find nothing to add,
      // because `try_emplace` grows the index in step with `members`.
      for (size_t i = level.places.size(); i < members.size(); ++i) level.places.emplace(members[i].key, i);
      level.current = level.places.try_emplace(key, members.size()).first->second;
    }
    // The key is moved only now, after the search or the index has used it. The null holds the
    // place until the value arrives.
    if (level.current == members.size()) members.push_back({std::move(key), Json()});
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    // Without the library's error code, and without its quotation of the input, which may hold a token.
    std::string reason = error.what();
    // If the marker is absent, `find` gives `npos` and the whole text is kept.
    reason = reason.substr(0, reason.find("; last read"));
    throw JsonError("malformed JSON: " + reason.substr(reason.find("] ") + 2));
  }

 private:
  static constexpr size_t kIndexedFrom = 32;

  // A container still being read. `current` matters for objects only, and `places` stays empty
  // until the object is large enough to be indexed.
  struct Level {
    Json container;
    size_t current = 0;
    std::unordered_map<std::string, size_t> places;
  };

  // A finished value becomes the root, the next item of the innermost array, or the value of the
  // member that `key` chose.
  bool Add(Json value) {
    if (levels.empty()) {
      root = std::move(value);
    } else if (Level& level = levels.back(); level.container.IsArray()) {
      level.container.Push(std::move(value));
    } else {
      std::get<std::vector<JsonMember>>(level.container.value)[level.current].value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    // Tested before the push, so 128 open containers are allowed and the next one throws.
    if (levels.size() == Json::kMaxDepth) {
      throw JsonError("JSON is nested more than " + std::to_string(Json::kMaxDepth) + " deep");
    }
    levels.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    // The level must be popped before `Add`, so that the container lands in its parent, or in the
    // root if it was the outermost.
    Json container = std::move(levels.back().container);
    levels.pop_back();
    return Add(std::move(container));
  }

  Json root;
  std::vector<Level> levels;
};

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
  auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
  // Printable ASCII without quotes or backslashes needs no escaping and is copied. The library
  // handles the rest, replacing invalid UTF-8 instead of throwing.
  if (std::ranges::all_of(text, isPlain)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace

Json Json::Parse(std::string_view text) {
  JsonBuilder builder;
  // The result can be ignored because `parse_error` throws instead of returning false.
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

std::string Json::Dump() const {
  std::string text;
  DumpTo(text);
  return text;
}

void Json::DumpTo(std::string& text) const {
  const char* separator = "";
  if (IsObject()) {
    text += '{';
    for (const JsonMember& member : Members()) {
      // Yields an empty text the first time and a comma from then on.
      text += std::exchange(separator, ",");
      AppendQuoted(text, member.key);
      text += ':';
      member.value.DumpTo(text);
    }
    text += '}';
  } else if (IsArray()) {
    text += '[';
    for (const Json& item : Items()) {
      text += std::exchange(separator, ",");
      item.DumpTo(text);
    }
    text += ']';
  } else if (IsString()) {
    AppendQuoted(text, AsString());
  } else if (auto* natural = std::get_if<uint64_t>(&value)) {
    text += std::to_string(*natural);
  } else if (auto* negative = std::get_if<int64_t>(&value)) {
    text += std::to_string(*negative);
  } else if (IsNumber()) {
    // Only doubles get this far. The library prints 1.0 as "1.0", so it is parsed as a double
    // again.
    text += nlohmann::json(AsDouble()).dump();
  } else {
    text += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

}  // namespace platform
