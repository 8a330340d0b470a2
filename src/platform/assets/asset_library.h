#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace platform {

class Bundle;
class BundleStore;
class Catalog;
class IBackgroundWork;
class IFileSystem;
class IHttpTransport;

/// Takes fractions from 0 to 1. May be empty.
using ProgressHandler = std::function<void(float)>;

/// Where assets come from.
struct AssetOrigins {
  Ref<IFileSystem> shipped;  // holds catalog.json and the shipped bundles
  Ref<IFileSystem> cache;    // downloads go into its folder "Bundles"
  Ref<IHttpTransport> http;
  Ref<IBackgroundWork> work;
  std::string downloadUrl;  // ends with "/"
};

/// Loads assets by key, each with the assets that it names. Every load is matched by one `Release`.
/// Whatever goes wrong is an `AssetError`, and a later attempt starts afresh.
class AssetLibrary : public virtual Object {
 public:
  /// Reads the catalog.
  explicit AssetLibrary(AssetOrigins origins);

  /// Says how the catalog's assets of one kind ("sprite", "sound") are made.
  void AddKind(const std::string& kind, AssetDecoder decoder);

  const Catalog& GetCatalog() const { return *catalog; }
  bool Contains(const std::string& key) const;

  /// Downloads what is missing. Completes at once if the asset is in memory.
  template <class T = Asset>
  Task<Ref<T>> Load(std::string key) {
    co_return CountLoad(AssetAs<T>(co_await Obtain(std::move(key))));
  }

  /// Blocks, and never downloads: for the few shipped assets that are needed before anything can wait.
  template <class T = Asset>
  Ref<T> LoadNow(const std::string& key) {
    return CountLoad(AssetAs<T>(ObtainNow(key)));
  }

  void Release(const Ref<Asset>& asset);

  /// The bytes still to download for that key and all that it depends on.
  uint64_t GetDownloadSize(const std::string& key) const;
  Task<> Download(std::string key, ProgressHandler onProgress = {});

  /// The assets in memory, and the loads not yet released.
  size_t LiveCount() const;
  size_t LoadCount() const;

 private:
  struct Slot {
    std::weak_ptr<Asset> asset;
    Ref<Asset> held;  // while it has loads
    std::optional<Task<Ref<Asset>>> loading;
    std::set<std::string> awaited;  // the dependencies that `loading` waits for
  };

  /// An asset between its decoding and its last finishing round.
  struct Draft {
    std::string key;
    Ref<Bundle> bundle;
    AssetFinisher finish;
    std::unordered_map<std::string, Ref<Asset>> dependencies;
    std::set<std::string> missing;
  };

  template <class T>
  Ref<T> CountLoad(Ref<T> asset) {
    AddLoad(std::dynamic_pointer_cast<Asset>(asset));
    return asset;
  }
  void AddLoad(const Ref<Asset>& asset);

  Task<Ref<Asset>> Obtain(std::string key);
  Task<Ref<Asset>> Build(std::string key);
  Ref<Asset> ObtainNow(const std::string& key, std::set<std::string> dependents = {});
  std::function<AssetFinisher()> MakeDecodeJob(const Draft& draft) const;
  Ref<Asset> TryFinish(Draft& draft);
  bool Awaits(const std::string& key, const std::string& other) const;

  Ref<IBackgroundWork> work;
  Ref<const Catalog> catalog;
  Ref<BundleStore> bundles;
  std::map<std::string, AssetDecoder> decoders;
  std::map<std::string, Slot> slots;
};

}  // namespace platform
