/*
 * Reads files below the served folder, either to answer a download or to describe a picture by its
 * URL and content hash. `Serve` reads the file afresh each time, while `FindPicture` reads a
 * picture once and keeps the record, even that of a missing one.
 */
#include "backend/frame/files.h"

#include <algorithm>
#include <fstream>

#include "backend/frame/digest.h"
#include "backend/frame/refusal.h"

namespace backend {
namespace {

// "a/b.png" passes, while "/b.png", "../b.png" and even "a..b" are refused.
bool StaysInsideFolder(std::string_view name) {
  // The parameter is unsigned because `isalnum` is undefined for negative characters.
  auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '/'; };
  return std::ranges::all_of(name, isPlain) && !name.starts_with('/') && name.find("..") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  const auto size = std::filesystem::file_size(path, error);
  if (!file || error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

HttpReply ServedFiles::Serve(std::string_view name) const {
  if (!StaysInsideFolder(name)) throw Refusal(kBadRequest, "Not the name of a served file");
  std::optional<std::string> bytes = folder.empty() ? std::nullopt : ReadFile(folder / name);
  if (!bytes) throw Refusal(kNotFound, "No such file");
  return {.contentType = name.ends_with(".png") ? "image/png" : "application/octet-stream", .body = std::move(*bytes)};
}

const ServedFiles::Picture& ServedFiles::FindPicture(const std::string& name) {
  auto [entry, isNew] = pictures.try_emplace(name);
  if (isNew) {
    const std::string file = "pictures/" + name + ".png";
    std::optional<std::string> bytes = ReadFile(folder / file);
    entry->second = {baseUrl + std::string(kPrefix) + file, bytes ? Sha256(*bytes) : ""};
  }
  // The reference stays valid as more pictures are added, since a map does not move its entries.
  return entry->second;
}

}  // namespace backend
