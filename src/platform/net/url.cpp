/*
 * Splits URLs with libcurl's parser and decides which ones may be fetched or opened as a store
 * page. The checks compare plain strings, so they rely on Parse to lower the host's case. Text
 * that does not parse yields no Url and cannot be fetched.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
  // libcurl allocated the text; the owner frees it after the return value has been copied from it.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text;
}

}  // namespace

// The transport's own parser, so that the host that is checked is the host that is called.
std::optional<Url> Url::Parse(std::string_view text) {
  // The C string below would end at a NUL, and only part of the text would be checked.
  if (text.find('\0') != text.npos) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;
  Url url{PartOf(parsed.get(), CURLUPART_SCHEME), PartOf(parsed.get(), CURLUPART_HOST),
          PartOf(parsed.get(), CURLUPART_PATH)};
  for (char& c : url.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return url;
}

bool Url::IsLoopback() const {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

bool IsFetchableUrl(std::string_view text) {
  const std::optional<Url> url = Url::Parse(text);
  return url && (url->scheme == "https" || (url->scheme == "http" && url->IsLoopback()));
}

bool IsStorePageUrl(std::string_view text, std::string_view storeScheme) {
  const std::optional<Url> url = Url::Parse(text);
  if (url && (url->scheme == "http" || url->scheme == "https")) return true;
  // The transport's parser knows no scheme of its own, so this one is compared as the text before the first colon.
  const size_t colon = text.find(':');
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  // Comparing the colon's position with the scheme's length also covers text without a colon. For
  // the scheme "shop", "Shop:item" has its colon at 4 and matches.
  return !storeScheme.empty() && colon == storeScheme.size() &&
         std::ranges::equal(text.substr(0, colon), storeScheme, {}, lower, lower);
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string escaped;
  for (const unsigned char c : text) {
    // The limit of 128 keeps the result independent of the locale, which could count higher bytes
    // as letters.
    if ((c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      // The high four bits come first: "/" is 0x2F and becomes "%2F".
      escaped += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return escaped;
}

}  // namespace platform
