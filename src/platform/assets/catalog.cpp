/*
 * Parses the catalog text into two maps and answers lookups from them. The constructor checks
 * everything up front: bundles go in first, then assets, which must name a known bundle, and last
 * the dependencies between bundles. Later lookups rely on that and resolve bundle names without a
 * check of their own.
 */
#include "platform/assets/catalog.h"

#include <algorithm>

#include "platform/assets/asset.h"
#include "platform/device/file_system.h"

namespace platform {
namespace {

// `BundleStore` builds a file name from this text, so the check also keeps path separators out of
// it.
bool IsSha256(std::string_view text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

Catalog::Catalog(std::string_view text) try {
  const Json json = Json::Parse(text);
  for (BundleInfo& bundle : FromJson<std::vector<BundleInfo>>(json["bundles"])) Add(std::move(bundle));
  for (AssetInfo& asset : FromJson<std::vector<AssetInfo>>(json["assets"])) Add(std::move(asset));
  // Waits until all bundles are in, so that one may depend on another listed after it.
  for (const auto& [name, bundle] : bundles) {
    for (const std::string& dependency : bundle.dependencies) RequireBundle(dependency, name);
  }
} catch (const std::runtime_error& error) {
  throw AssetError(std::string("catalog.json: ") + error.what());
}

const AssetInfo& Catalog::GetAsset(const std::string& key) const {
  const auto found = assets.find(key);
  if (found == assets.end()) throw AssetError("no asset \"" + key + "\" in the catalog");
  return found->second;
}

std::vector<const BundleInfo*> Catalog::GetBundlesFor(const std::string& key) const {
  std::vector<const BundleInfo*> needed{&bundles.at(GetAsset(key).bundle)};
  // The list grows while it is walked, hence the index: `push_back` may invalidate iterators. If
  // the first bundle needs a second and the second needs the first, the walk adds the second,
  // finds the first already there and ends with two.
  for (size_t i = 0; i < needed.size(); ++i) {
    for (const std::string& name : needed[i]->dependencies) {
      const BundleInfo* dependency = &bundles.at(name);
      if (std::ranges::find(needed, dependency) == needed.end()) needed.push_back(dependency);
    }
  }
  return needed;
}

void Catalog::Add(BundleInfo bundle) {
  const std::string label = "bundle \"" + bundle.name + "\"";
  if (bundles.contains(bundle.name)) throw AssetError(label + " is listed twice");
  if (!IsSha256(bundle.sha256)) throw AssetError(label + " needs a \"sha256\" of 64 lower-case hex digits");
  if (bundle.size == 0 || bundle.size > kMaxBundleBytes) throw AssetError(label + " has a size out of bounds");
  CheckFileName(bundle.file);
  // The key is a string of its own, so moving the bundle into the value cannot empty it.
  bundles.emplace(std::string(bundle.name), std::move(bundle));
}

void Catalog::Add(AssetInfo asset) {
  if (Contains(asset.key)) throw AssetError("asset \"" + asset.key + "\" is listed twice");
  RequireBundle(asset.bundle, asset.key);
  assets.emplace(std::string(asset.key), std::move(asset));
}

void Catalog::RequireBundle(const std::string& name, const std::string& user) const {
  if (!bundles.contains(name)) throw AssetError("\"" + user + "\" needs the unknown bundle \"" + name + "\"");
}

}  // namespace platform
