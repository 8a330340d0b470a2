#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/async/object.h"
#include "platform/device/file_system.h"

namespace platform {

/// Small texts that outlast the run.
class IKeyValueStore : public virtual Object {
 public:
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;  // Stored when it returns.
  virtual void Remove(std::string_view key) = 0;
};

/// One file for each key, in "prefs": damage to one costs no other.
class FileKeyValueStore : public IKeyValueStore {
 public:
  explicit FileKeyValueStore(Ref<IFileSystem> files) : files(std::move(files)) {}

  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void Remove(std::string_view key) override;

 private:
  Ref<IFileSystem> files;
};

}  // namespace platform
