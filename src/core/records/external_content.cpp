/*
 * Finds the backend's assets and texts by key or tag with linear scans, and converts the whole
 * record to and from JSON through its field list.
 */
#include "core/records/external_content.h"

#include "core/records/from_fields.h"

namespace core {
namespace {

template <class T>
const T* Find(const OrderedMap<T>& map, std::string_view key) {
  for (const auto& entry : map) {
    // Matches the map's key, not the `key` field inside the record. The pointer leads into the
    // map, so it must not outlive it.
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

}  // namespace

const ExternalAssetDto* ExternalContentDto::FindAsset(std::string_view key) const {
  return Find(externalAssets, key);
}

const ExternalTextDto* ExternalContentDto::FindText(std::string_view key) const {
  return Find(externalTexts, key);
}

std::string ExternalContentDto::GetText(std::string_view key) const {
  const ExternalTextDto* found = FindText(key);
  // A missing key and an empty text look the same here; `FindText` tells them apart.
  return found ? found->text : std::string();
}

std::vector<ExternalAssetDto> ExternalContentDto::GetAssetsTagged(std::string_view tag) const {
  std::vector<ExternalAssetDto> tagged;
  for (const auto& [key, asset] : externalAssets) {
    if (asset.assetTag == tag) tagged.push_back(asset);
  }
  return tagged;
}

ExternalContentDto ExternalContentDto::ReadJson(const Json& json) {
  return FromFields<ExternalContentDto>(json);
}

Json ExternalContentDto::WriteJson() const {
  return WriteFields(*this);
}

}  // namespace core
