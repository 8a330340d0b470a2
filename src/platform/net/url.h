#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The pieces of an absolute URL.
struct Url {
  std::string scheme;  // Lower case.
  std::string host;    // Lower case; an IPv6 address keeps its brackets.
  std::string path;    // Starts with "/"; without the query.

  static std::optional<Url> Parse(std::string_view text);
  bool IsLoopback() const;
};

/// True for https anywhere, and for plain http to this machine.
bool IsFetchableUrl(std::string_view url);

/// True for an http or https page, and for a link of the store's own scheme unless that is empty.
bool IsStorePageUrl(std::string_view url, std::string_view storeScheme);

/// Percent-encodes every byte but letters, digits and "-._~". A space becomes "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace platform
