#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace platform {

/// One zip file of assets: shipped beside the program, or downloaded.
struct BundleInfo {
  std::string name;
  std::string file;
  uint64_t size = 0;
  std::string sha256;
  bool shipped = false;
  std::vector<std::string> dependencies;

  void Fields(auto& field) {
    field("name", name);
    field("file", file);
    field("size", size);
    field("sha256", sha256);
    field("shipped", shipped);
    field("dependencies", dependencies);
  }
};

struct AssetInfo {
  std::string key;
  std::string bundle;
  std::string entry;
  std::string kind;
  Json meta = Json::Object();

  void Fields(auto& field) {
    field("key", key);
    field("bundle", bundle);
    field("entry", entry);
    field("kind", kind);
    field("meta", meta);
  }
};

/// Which assets there are and which bundle holds each, as the content build wrote it down.
class Catalog {
 public:
  static constexpr uint64_t kMaxBundleBytes = 256 << 20;

  /// Throws `AssetError` unless the text is a whole and consistent catalog.
  explicit Catalog(std::string_view text);

  bool Contains(const std::string& key) const { return assets.contains(key); }
  /// Throws `AssetError` for an unknown key.
  const AssetInfo& GetAsset(const std::string& key) const;
  const std::map<std::string, AssetInfo>& GetAssets() const { return assets; }
  const std::map<std::string, BundleInfo>& GetBundles() const { return bundles; }

  /// The asset's own bundle first, then all that it depends on, each once.
  std::vector<const BundleInfo*> GetBundlesFor(const std::string& key) const;

 private:
  void Add(BundleInfo bundle);
  void Add(AssetInfo asset);
  void RequireBundle(const std::string& name, const std::string& user) const;

  std::map<std::string, BundleInfo> bundles;
  std::map<std::string, AssetInfo> assets;
};

}  // namespace platform
