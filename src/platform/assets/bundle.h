#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/assets/catalog.h"

struct zip;

namespace platform {

/// 64 lower-case hex digits.
std::string Sha256(std::string_view bytes);

/// A zip file in memory that has proved to be the one that the catalog describes. Any thread may use it.
class Bundle {
 public:
  static constexpr uint64_t kMaxEntryBytes = 64 << 20;

  /// Throws `AssetError` if the size or the hash differs, or if it is no zip file.
  Bundle(const BundleInfo& info, std::string file);

  /// Throws `AssetError` if the entry is missing, too large or damaged.
  std::string Read(const std::string& entry) const;

 private:
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string fileName;
  std::string bytes;
  std::unique_ptr<zip, void (*)(zip*)> archive;
  mutable std::mutex reading;
};

}  // namespace platform
