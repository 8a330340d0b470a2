/*
 * Takes an HTTP request apart: headers by name in any letter case, the path without its query and
 * leading slashes, and the body as named fields. `Fields` picks the parser by content type; a form
 * gives only texts, while JSON keeps its types. Both getters go through `Require`, which refuses a
 * missing field and an empty text alike.
 */
#include "backend/frame/request.h"

#include <algorithm>
#include <charconv>

#include "backend/frame/refusal.h"

namespace backend {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool SameLetter(unsigned char a, unsigned char b) {
  return std::tolower(a) == std::tolower(b);
}

/// The value that follows `key` in a header such as `form-data; name="bet"`, with or without quotes.
std::string ParameterOf(std::string_view header, std::string_view key) {
  size_t start = header.find(key);
  if (start == kNone) throw Refusal(kBadRequest, "The form lacks '" + std::string(key) + "'");
  std::string_view value = header.substr(start + key.size());
  if (value.starts_with('"')) value.remove_prefix(1);
  return std::string(value.substr(0, value.find_first_of("\";\r")));
}

Json ParseForm(std::string_view body, const std::string& boundary) {
  const std::string delimiter = "\r\n--" + boundary;
  // The first delimiter has no line break before it, so one is added to let the same search find
  // it.
  const std::string text = "\r\n" + std::string(body);
  Json fields = Json::object();
  for (size_t at = text.find(delimiter); at != kNone;) {
    size_t start = at + delimiter.size();
    // The closing delimiter is the only way to succeed; running out of text before it ends in the
    // refusal below.
    if (text.compare(start, 2, "--") == 0) return fields;
    at = text.find(delimiter, start);
    std::string_view part = std::string_view(text).substr(start, at - start);
    size_t gap = part.find("\r\n\r\n");
    if (gap == kNone) break;
    // The space before "name=" keeps it from matching inside "filename=". A part with the header
    // `form-data; name="bet"`, a blank line and 50 gives the field "bet" the text "50", and a
    // repeated name keeps the last value.
    fields[ParameterOf(part.substr(0, gap), " name=")] = part.substr(gap + 4);
  }
  throw Refusal(kBadRequest, "The form is cut short");
}

}  // namespace

std::string_view HeaderOf(const HttpRequest& request, std::string_view name) {
  for (const auto& [key, value] : request.headers) {
    if (std::ranges::equal(key, name, SameLetter)) return value;
  }
  // A missing header looks the same as an empty one.
  return {};
}

std::string PathOf(const HttpRequest& request) {
  std::string path = request.path.substr(0, request.path.find('?'));
  // "//a/b?c=1" gives "a/b", and a path of slashes alone gives an empty text.
  return path.erase(0, path.find_first_not_of('/'));
}

Fields::Fields(const HttpRequest& request) {
  std::string_view type = HeaderOf(request, "Content-Type");
  if (type.starts_with("multipart/form-data")) {
    values = ParseForm(request.body, ParameterOf(type, "boundary="));
  } else if (type.starts_with("application/json")) {
    values = ParseObject(request.body);
  } else {
    throw Refusal(kBadRequest, "The body must be a multipart form or JSON");
  }
}

std::string Fields::Text(const std::string& name) const {
  const Json& value = Require(name);
  if (!value.is_string()) throw Refusal(kBadRequest, "The field '" + name + "' must be a text");
  return value;
}

uint64_t Fields::Number(const std::string& name) const {
  const Json& value = Require(name);
  // The text "50" and the JSON number 50 are both accepted. A sign, a fraction such as 5.0,
  // trailing characters or a value beyond 64 bits is refused below.
  const std::string text = value.is_string() ? value.get<std::string>() : Print(value);
  uint64_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw Refusal(kBadRequest, "The field '" + name + "' must be a whole number");
  }
  return number;
}

const Json& Fields::Require(const std::string& name) const {
  auto found = values.find(name);
  // Only an empty text counts as missing, so 0 and false are present.
  if (found == values.end() || *found == "") throw Refusal(kBadRequest, "The field '" + name + "' is missing");
  return *found;
}

}  // namespace backend
