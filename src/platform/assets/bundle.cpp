/*
 * Opens a zip bundle held in memory and reads entries from it. The constructor compares size and
 * hash with the catalog before the zip library sees the bytes, and `Read` lets in one thread at a
 * time. Failed checks go through `Fail`, which puts the bundle's file name before the reason.
 */
#include "platform/assets/bundle.h"

#include <openssl/sha.h>
#include <zip.h>

#include "platform/assets/asset.h"

namespace platform {

std::string Sha256(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::string text;
  // High half first: the byte 0xAF becomes "af".
  for (unsigned char byte : digest) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

Bundle::Bundle(const BundleInfo& info, std::string file)
    : fileName(info.file), bytes(std::move(file)), archive(nullptr, zip_discard) {
  if (bytes.size() != info.size) {
    Fail(std::to_string(bytes.size()) + " bytes, where the catalog says " + std::to_string(info.size));
  }
  if (Sha256(bytes) != info.sha256) Fail("its hash is not the one in the catalog");

  // The source reads straight from `bytes` without owning them, so they must stay unchanged while
  // the archive is open.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  if (source) archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (!archive) {
    // A failed open leaves the source with the caller.
    zip_source_free(source);
    Fail("not a zip file");
  }
}

std::string Bundle::Read(const std::string& entry) const {
  const std::lock_guard lock(reading);
  zip_stat_t facts;
  if (zip_stat(archive.get(), entry.c_str(), 0, &facts) != 0) Fail("no entry \"" + entry + "\"");
  if (facts.size > kMaxEntryBytes) Fail("the entry \"" + entry + "\" is too large");

  // Asking for one byte too many finds an entry that is longer than it claims, and has its checksum verified.
  std::string content(facts.size + 1, '\0');
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), facts.index, 0),
                                                               zip_fclose);
  // An entry of 10 bytes has a buffer of 11: the first read must give 10 and the second 0. An
  // error comes as -1, which `std::cmp_equal` doesn't mistake for a huge unsigned size.
  const bool intact = file && std::cmp_equal(zip_fread(file.get(), content.data(), content.size()), facts.size) &&
                      zip_fread(file.get(), &content.back(), 1) == 0;
  if (!intact) Fail("the entry \"" + entry + "\" is damaged");
  content.pop_back();
  return content;
}

void Bundle::Fail(const std::string& reason) const {
  throw AssetError(fileName + ": " + reason);
}

}  // namespace platform
