#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "backend/backend.h"

namespace backend {

/// The bytes of a regular file, or none.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The bundles and pictures that anybody may download from "content/".
class ServedFiles {
 public:
  static constexpr std::string_view kPrefix = "content/";

  struct Picture {
    std::string url;
    /// Changes when the picture does.
    std::string hash;
  };

  explicit ServedFiles(const Settings& settings) : folder(settings.servedFolder), baseUrl(settings.baseUrl) {}

  /// Refuses a name that could leave the folder, and a file that is not there.
  HttpReply Serve(std::string_view name) const;

  /// `name` is the file's path under "pictures/" without ".png". A missing picture has an empty hash.
  const Picture& FindPicture(const std::string& name);

 private:
  std::filesystem::path folder;
  std::string baseUrl;
  std::map<std::string, Picture> pictures;
};

}  // namespace backend
