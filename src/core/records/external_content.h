#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "platform/json/fields.h"

namespace core {

struct ExternalAssetDto {
  std::string key;
  std::string url;   // of a "sprite", where to download it; of an "addressable", its catalog key
  std::string hash;  // a downloaded copy is current while this stays the same
  uint64_t preloadingAvailableAt = 0;
  uint64_t expiredAt = 0;
  std::string assetType;
  std::string assetTag;  // names the group that is loaded together
  bool isRequiredForPreloading = false;

  void Fields(auto& field) {
    field("key", key);
    field("url", url);
    field("hash", hash);
    field("preloadingAvailableAt", preloadingAvailableAt);
    field("expiredAt", expiredAt);
    field("assetType", assetType);
    field("assetTag", assetTag);
    field("isRequiredForPreloading", isRequiredForPreloading);
  }
};

struct ExternalTextDto {
  std::string key;
  std::string text;  // may be a format string

  void Fields(auto& field) {
    field("key", key);
    field("text", text);
  }
};

/// The pictures and texts that the backend supplies for the features.
struct ExternalContentDto {
  OrderedMap<ExternalAssetDto> externalAssets;
  OrderedMap<ExternalTextDto> externalTexts;

  /// Null when the backend lists no such key.
  const ExternalAssetDto* FindAsset(std::string_view key) const;
  const ExternalTextDto* FindText(std::string_view key) const;

  /// Empty when the backend lists no such key.
  std::string GetText(std::string_view key) const;

  /// In the backend's order.
  std::vector<ExternalAssetDto> GetAssetsTagged(std::string_view tag) const;

  void Fields(auto& field) {
    field("externalAssets", externalAssets);
    field("externalTexts", externalTexts);
  }

  // Out of line, so that the field lists are compiled once.
  static ExternalContentDto ReadJson(const Json& json);
  Json WriteJson() const;
};

/// The index of downloaded assets, each with the hash it had then.
struct ExternalAssetsUserState {
  std::map<std::string, ExternalAssetDto> ExternalAssetDtos;

  void Fields(auto& field) { field("ExternalAssetDtos", ExternalAssetDtos); }
};

}  // namespace core
