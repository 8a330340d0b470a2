/*
 * Keeps each value as the whole content of a file named after its key.
 */
#include "platform/device/key_value_store.h"

#include "platform/net/url.h"

namespace platform {
namespace {

// Reading, writing and removing must agree on this name; changing it orphans values already
// stored.
std::string FileOf(std::string_view key) {
  return "prefs/" + EscapeUrl(key) + ".txt";
}

}  // namespace

std::optional<std::string> FileKeyValueStore::GetString(std::string_view key) const {
  return files->Read(FileOf(key));
}

void FileKeyValueStore::SetString(std::string_view key, std::string_view value) {
  files->Write(FileOf(key), value);
}

void FileKeyValueStore::Remove(std::string_view key) {
  files->Remove(FileOf(key));
}

}  // namespace platform
