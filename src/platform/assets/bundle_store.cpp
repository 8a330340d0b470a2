/*
 * Finds each bundle as a shipped file, in the cache or on the network, and turns it into an open
 * `Bundle`. `Open` goes through `ReadOrFetch`, which reads what is there and otherwise waits for
 * `EnsureOnDevice` and its `Fetch`; reading, hashing and writing run as jobs on `origins.work`.
 * Callers share work in progress through `states`. Its entries are never erased, and a `std::map`
 * does not move them, so references to them hold across waits.
 */
#include "platform/assets/bundle_store.h"

#include <algorithm>

#include "platform/assets/bundle.h"
#include "platform/async/scope_exit.h"
#include "platform/async/waits.h"
#include "platform/async/when_all.h"
#include "platform/device/background_work.h"
#include "platform/device/file_system.h"
#include "platform/log/log.h"
#include "platform/math/vec2.h"
#include "platform/net/http.h"

namespace platform {
namespace {

const std::string kCacheFolder = "Bundles";

std::string CacheName(const BundleInfo& info) {
  return kCacheFolder + "/" + info.sha256 + ".zip";
}

}  // namespace

BundleStore::BundleStore(AssetOrigins origins, Ref<const Catalog> catalog)
    : origins(std::move(origins)), catalog(std::move(catalog)) {}

uint64_t BundleStore::GetDownloadSize(const std::vector<const BundleInfo*>& bundles) const {
  uint64_t size = 0;
  for (const BundleInfo* info : bundles) size += IsOnDevice(*info) ? 0 : info->size;
  return size;
}

Task<> BundleStore::Download(std::vector<const BundleInfo*> bundles, ProgressHandler onProgress) {
  // Goes before the sum, so that `received` and `total` count the same bundles until the end.
  std::erase_if(bundles, [this](const BundleInfo* info) { return IsOnDevice(*info); });
  const uint64_t total = GetDownloadSize(bundles);
  std::vector<Task<>> downloads;
  for (const BundleInfo* info : bundles) downloads.push_back(EnsureOnDevice(info));

  const Task<> all = WhenAll(std::move(downloads));
  while (onProgress && !all.IsDone()) {
    uint64_t received = 0;
    for (const BundleInfo* info : bundles) received += states[info->name].received;
    onProgress(Fraction(received, total));
    co_await NextFrame();
  }
  // An error leaves here, so the handler gets its final 1 only after success.
  co_await all;
  if (onProgress) onProgress(1);
}

Task<Ref<Bundle>> BundleStore::Open(const BundleInfo* info) {
  State& state = states[info->name];
  if (Ref<Bundle> open = state.open.lock()) co_return open;
  // Waits on a copy, because the first caller resets `state.opening` when its own wait ends.
  if (state.opening) co_return co_await Task(*state.opening);

  const Task<Ref<Bundle>> opening = *(state.opening = ReadOrFetch(info));
  // Runs after a failure too, so that the next call tries again instead of joining a failed task.
  const ScopeExit forget([&] { state.opening.reset(); });
  const Ref<Bundle> bundle = co_await opening;
  state.open = bundle;
  co_return bundle;
}

Ref<Bundle> BundleStore::OpenNow(const BundleInfo& info) {
  State& state = states[info.name];
  Ref<Bundle> bundle = state.open.lock();
  if (!bundle) state.open = bundle = MakeReadJob(info)();
  return bundle;
}

// Judges a cached file by its size alone. A damaged file of the right size passes here and fails
// later, when `Bundle` checks the hash.
bool BundleStore::IsOnDevice(const BundleInfo& info) const {
  return info.shipped || origins.cache->Size(CacheName(info)) == info.size;
}

Task<> BundleStore::EnsureOnDevice(const BundleInfo* info) {
  State& state = states[info->name];
  // A running download is shared. One that is done, even by failing, is replaced, so a later call
  // can try again.
  if (state.download.IsDone()) state.download = IsOnDevice(*info) ? Task<>() : Fetch(info);
  return state.download;
}

Task<> BundleStore::Fetch(const BundleInfo* info) {
  uint64_t& received = states[info->name].received = 0;
  HttpRequest request = HttpRequest::Get(origins.downloadUrl + info->file);
  request.maxReplyBytes = info->size;
  // `received` refers into `states`, so the callback pins the store for as long as it exists
  // itself.
  request.onProgress = [&received, pin = Pin()](uint64_t bytes, uint64_t) { received = bytes; };

  HttpResponse response;
  try {
    response = co_await origins.http->Send(std::move(request));
    if (response.IsNetworkError()) throw HttpError(response.networkError);
    response.ThrowUnlessSuccess();
  } catch (const HttpError& error) {
    throw AssetError("Can't download " + info->file + ": " + error.what());
  }
  received = info->size;

  RemoveOutdatedFiles();
  co_await origins.work->Perform([info = *info, bytes = std::move(response.body), cache = origins.cache] {
    // Must come before the write: the constructor throws on a wrong size or hash, and nothing is
    // cached then.
    const Bundle verified(info, bytes);
    cache->Write(CacheName(info), bytes);
  });
}

Task<Ref<Bundle>> BundleStore::ReadOrFetch(const BundleInfo* info) {
  if (IsOnDevice(*info)) {
    try {
      co_return co_await origins.work->Run(MakeReadJob(*info));
    } catch (const AssetError& error) {
      // A shipped bundle always counts as on the device, so the fetch below would do nothing for
      // it.
      if (info->shipped) throw;
      LogWarning(std::string("Dropping a damaged download. ") + error.what());
      // Once the file is gone, `IsOnDevice` is false and the code below fetches it anew. That wait
      // stands outside the handler because C++ allows no `co_await` inside one.
      origins.cache->Remove(CacheName(*info));
    }
  }
  co_await EnsureOnDevice(info);
  co_return co_await origins.work->Run(MakeReadJob(*info));
}

std::function<Ref<Bundle>()> BundleStore::MakeReadJob(const BundleInfo& info) const {
  // The job holds copies, so it needs neither the store nor the caller's `info` when it runs.
  return [info, files = info.shipped ? origins.shipped : origins.cache] {
    auto bytes = files->Read(info.shipped ? info.file : CacheName(info));
    if (!bytes) throw AssetError(info.file + " is not on this device");
    return std::make_shared<Bundle>(info, std::move(*bytes));
  };
}

// A file is named by its hash, so a bundle whose content changed in the catalog no longer owns its
// old file.
void BundleStore::RemoveOutdatedFiles() const {
  for (const std::string& file : origins.cache->List(kCacheFolder)) {
    const std::string name = kCacheFolder + "/" + file;
    const auto owns = [&](const auto& bundle) { return CacheName(bundle.second) == name; };
    if (std::ranges::none_of(catalog->GetBundles(), owns)) origins.cache->Remove(name);
  }
}

}  // namespace platform
