#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/assets/catalog.h"

namespace platform {

class Bundle;

/// Brings bundles onto the device and opens them. A download is cached, under its hash, only once it has proved to be
/// what the catalog says. Callers that want the same bundle share one download, and one open copy.
class BundleStore : public virtual Object {
 public:
  BundleStore(AssetOrigins origins, Ref<const Catalog> catalog);

  uint64_t GetDownloadSize(const std::vector<const BundleInfo*>& bundles) const;
  Task<> Download(std::vector<const BundleInfo*> bundles, ProgressHandler onProgress);

  /// Downloads the bundle if it is not on the device, or if the cached copy is damaged.
  Task<Ref<Bundle>> Open(const BundleInfo* info);
  /// Blocks, and never downloads.
  Ref<Bundle> OpenNow(const BundleInfo& info);

 private:
  struct State {
    std::weak_ptr<Bundle> open;
    std::optional<Task<Ref<Bundle>>> opening;
    Task<> download;
    uint64_t received = 0;
  };

  bool IsOnDevice(const BundleInfo& info) const;
  Task<> EnsureOnDevice(const BundleInfo* info);
  Task<> Fetch(const BundleInfo* info);
  Task<Ref<Bundle>> ReadOrFetch(const BundleInfo* info);
  std::function<Ref<Bundle>()> MakeReadJob(const BundleInfo& info) const;
  void RemoveOutdatedFiles() const;

  AssetOrigins origins;
  Ref<const Catalog> catalog;
  std::map<std::string, State> states;
};

}  // namespace platform
