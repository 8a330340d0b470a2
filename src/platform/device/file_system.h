#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/object.h"

namespace platform {

class FileError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The files under one folder. The one bound in the container is the player's data folder.
/// Names are relative, with "/" between folders; one that is absolute or holds ".." throws FileError, as does any
/// failure of the disk. Background jobs may use it.
class IFileSystem : public virtual Object {
 public:
  virtual std::optional<std::string> Read(std::string_view name) const = 0;  // Nothing when there is no such file.
  virtual std::optional<uint64_t> Size(std::string_view name) const = 0;

  /// Creates the folders, then writes, syncs and renames: a crash leaves the old file or the new one.
  virtual void Write(std::string_view name, std::string_view bytes) = 0;
  virtual void Remove(std::string_view name) = 0;  // A missing file is no error.

  /// The sorted names, without `folder`, of the files directly in it.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;

  bool Exists(std::string_view name) const { return Size(name).has_value(); }
};

/// Throws FileError unless `name` stays inside its folder.
void CheckFileName(std::string_view name);

Ref<IFileSystem> MakeDiskFileSystem(std::string folder);
Ref<IFileSystem> MakeMemoryFileSystem();

/// $XDG_DATA_HOME/casino, or ~/.local/share/casino.
std::string DefaultDataFolder();

/// The folder that holds the running program; its shipped content is in "content" there.
std::string ProgramFolder();

}  // namespace platform
