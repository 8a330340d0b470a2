/*
 * Loads assets by key and counts their loads. `Obtain` shares one running build per key; `Build`
 * opens the bundle, decodes in the background, then calls `TryFinish` in rounds, loading the
 * absent dependencies after each until a round asks for none. `ObtainNow` does the same while
 * blocking. A slot refers to its asset weakly, and strongly only while it has loads. A kind's
 * decoder must be added before an asset of that kind is loaded.
 */
#include "platform/assets/asset_library.h"

#include <algorithm>

#include "platform/assets/bundle.h"
#include "platform/assets/bundle_store.h"
#include "platform/async/scope_exit.h"
#include "platform/async/when_all.h"
#include "platform/device/background_work.h"
#include "platform/device/file_system.h"

namespace platform {
namespace {

Ref<const Catalog> ReadCatalog(const IFileSystem& shipped) {
  const auto text = shipped.Read("catalog.json");
  if (!text) throw AssetError("catalog.json is missing: build the content");
  return std::make_shared<Catalog>(*text);
}

AssetError ErrorIn(const AssetInfo& info, const std::string& reason) {
  return AssetError(info.key + " (" + info.entry + "): " + reason);
}

AssetError CycleError(const AssetInfo& info, const std::string& dependency) {
  return ErrorIn(info, "it needs \"" + dependency + "\", which needs it in turn");
}

}  // namespace

// The catalog is read first, because the bundle store is built with it.
AssetLibrary::AssetLibrary(AssetOrigins origins)
    : work(origins.work), catalog(ReadCatalog(*origins.shipped)), bundles(Make<BundleStore>(origins, catalog)) {}

void AssetLibrary::AddKind(const std::string& kind, AssetDecoder decoder) {
  decoders[kind] = std::move(decoder);
}

bool AssetLibrary::Contains(const std::string& key) const {
  return catalog->Contains(key);
}

void AssetLibrary::Release(const Ref<Asset>& asset) {
  if (!asset) throw AssetError("Can't release a null asset");
  if (!asset->HasLoads()) throw AssetError("\"" + asset->key + "\" is released more often than it was loaded");
  // Drops only the slot's own reference: while others still refer to the asset, `Obtain` finds it
  // through the weak one.
  if (--asset->loads == 0) slots.at(asset->key).held.reset();
}

uint64_t AssetLibrary::GetDownloadSize(const std::string& key) const {
  return bundles->GetDownloadSize(catalog->GetBundlesFor(key));
}

Task<> AssetLibrary::Download(std::string key, ProgressHandler onProgress) {
  co_await bundles->Download(catalog->GetBundlesFor(key), std::move(onProgress));
}

size_t AssetLibrary::LiveCount() const {
  return std::ranges::count_if(slots, [](const auto& slot) { return !slot.second.asset.expired(); });
}

size_t AssetLibrary::LoadCount() const {
  size_t count = 0;
  for (const auto& [key, slot] : slots) count += slot.held ? slot.held->loads : 0;
  return count;
}

void AssetLibrary::AddLoad(const Ref<Asset>& asset) {
  ++asset->loads;
  slots.at(asset->key).held = asset;
}

Task<Ref<Asset>> AssetLibrary::Obtain(std::string key) {
  Slot& slot = slots[catalog->GetAsset(key).key];
  if (Ref<Asset> asset = slot.asset.lock()) co_return asset;
  // Joins the build under way through a copy of its task, because the first caller resets
  // `slot.loading` when it is done.
  if (slot.loading) co_return co_await Task(*slot.loading);

  const Task<Ref<Asset>> loading = *(slot.loading = Build(key));
  // A finished task would hold on to its result. Forgetting it lets an unused asset go, and lets a
  // failed load be tried again.
  const ScopeExit forget([&] { slot.loading.reset(); });
  co_return co_await loading;
}

Task<Ref<Asset>> AssetLibrary::Build(std::string key) {
  Draft draft{key, co_await bundles->Open(catalog->GetBundlesFor(key).front())};
  draft.finish = co_await work->Run(MakeDecodeJob(draft));
  for (;;) {
    if (Ref<Asset> asset = TryFinish(draft)) co_return asset;

    for (const std::string& dependency : draft.missing) {
      // If the dependency already waits for this key, directly or through others, both would wait
      // for ever.
      if (Awaits(dependency, key)) throw CycleError(catalog->GetAsset(key), dependency);
    }
    // Set before the loads start, so that a build they set off can see this wait and find a cycle.
    slots[key].awaited = draft.missing;
    const ScopeExit stopWaiting([&] { slots[key].awaited.clear(); });
    std::vector<Task<Ref<Asset>>> loads;
    for (const std::string& dependency : draft.missing) loads.push_back(Obtain(dependency));
    // The draft's references keep the loaded assets alive until the next round looks them up.
    for (const Ref<Asset>& loaded : co_await WhenAll(std::move(loads))) draft.dependencies[loaded->key] = loaded;
  }
}

Ref<Asset> AssetLibrary::ObtainNow(const std::string& key, std::set<std::string> dependents) {
  const AssetInfo& info = catalog->GetAsset(key);
  if (Ref<Asset> asset = slots[key].asset.lock()) return asset;

  Draft draft{key, bundles->OpenNow(*catalog->GetBundlesFor(key).front())};
  draft.finish = MakeDecodeJob(draft)();
  dependents.insert(key);
  for (;;) {
    if (Ref<Asset> asset = TryFinish(draft)) return asset;
    for (const std::string& dependency : draft.missing) {
      // Each branch has its own copy of `dependents`, so two assets that both need a third are no
      // cycle; only a key on the path back to the first one is.
      if (dependents.contains(dependency)) throw CycleError(info, dependency);
      draft.dependencies[dependency] = ObtainNow(dependency, dependents);
    }
  }
}

// Finds the decoder now and copies all that the job needs, so that the job doesn't touch the
// library from another thread.
std::function<AssetFinisher()> AssetLibrary::MakeDecodeJob(const Draft& draft) const {
  const AssetInfo& info = catalog->GetAsset(draft.key);
  const auto decoder = decoders.find(info.kind);
  if (decoder == decoders.end()) throw ErrorIn(info, "unknown kind \"" + info.kind + "\"");
  return [info, bundle = draft.bundle, decode = decoder->second] {
    try {
      // Shared, since a task hands out copies of its result, and this one may hold a picture's pixels.
      const auto finish = std::make_shared<AssetFinisher>(decode({info.key, bundle->Read(info.entry), info.meta}));
      return AssetFinisher([finish](AssetContext& context) { return (*finish)(context); });
    } catch (const std::exception& error) {
      throw ErrorIn(info, error.what());
    }
  };
}

/// Null when the draft has asked for assets that are not in memory; they are then in its `missing`.
Ref<Asset> AssetLibrary::TryFinish(Draft& draft) {
  // The reference stays valid while the finisher adds slots, since a `std::map` doesn't move its
  // elements.
  Slot& slot = slots[draft.key];
  Ref<Asset> asset = slot.asset.lock();
  if (asset) return asset;  // a blocking load overtook this one

  draft.missing.clear();
  AssetContext context([&](const std::string& key) {
    Ref<Asset> dependency = slots[catalog->GetAsset(key).key].asset.lock();
    if (dependency) {
      draft.dependencies[key] = dependency;
    } else {
      draft.missing.insert(key);
    }
    return dependency;
  });
  try {
    asset = draft.finish(context);
  } catch (const std::exception& error) {
    // With assets absent, the failure may come from nothing but a null dependency, so it is
    // dropped and a later round decides.
    if (draft.missing.empty()) throw ErrorIn(catalog->GetAsset(draft.key), error.what());
  }
  if (!draft.missing.empty()) return nullptr;
  if (!asset) throw ErrorIn(catalog->GetAsset(draft.key), "its decoder made no asset");

  asset->key = draft.key;
  asset->dependencies = std::move(draft.dependencies);
  asset->bundle = draft.bundle;
  slot.asset = asset;
  return asset;
}

// Follows the waits from `key` depth first. It comes to an end because `Build` refuses a wait that
// would close a circle.
bool AssetLibrary::Awaits(const std::string& key, const std::string& other) const {
  return key == other ||
         std::ranges::any_of(slots.at(key).awaited, [&](const std::string& next) { return Awaits(next, other); });
}

}  // namespace platform
