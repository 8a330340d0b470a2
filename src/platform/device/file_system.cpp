/*
 * Stores named byte strings under one root, either as files on disk or as entries of a map in
 * memory. Read, Size, Write and Remove turn a name into a path or a key through CheckFileName, so
 * a name that leaves the root throws before storage is touched. On disk a write goes to a
 * temporary file that is then renamed over the target, and List hides such files. The memory
 * variant does its work under one mutex, while the disk variant holds no state but the root.
 */
#include "platform/device/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace platform {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The default argument is evaluated anew at each call, so it reads errno at that moment. Callers
// pass an error of their own where std::filesystem reported it, or where a later call may have
// changed errno.
[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw FileError("Cannot " + std::string(action) + " " + path.string() + ": " + error.message());
}

class DiskFileSystem : public IFileSystem {
 public:
  explicit DiskFileSystem(std::string folder) : root(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view name) const override {
    const std::optional<uint64_t> size = Size(name);
    if (!size) return std::nullopt;
    const File file(std::fopen(PathOf(name).c_str(), "rbe"), std::fclose);
    if (!file) Fail("open", PathOf(name));
    std::string bytes(*size, '\0');
    // The file may have shrunk since Size was asked, so the text is cut to the bytes that really
    // arrived.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) Fail("read", PathOf(name));
    return bytes;
  }

  std::optional<uint64_t> Size(std::string_view name) const override {
    std::error_code error;
    const uint64_t size = fs::file_size(PathOf(name), error);
    return error ? std::nullopt : std::optional(size);
  }

  void Write(std::string_view name, std::string_view bytes) override {
    const fs::path path = PathOf(name);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) Fail("create", path.parent_path(), error);

    // The temporary file sits beside the target because a rename can only replace a file within
    // one file system. mkostemp overwrites the six X's in place.
    std::string temporary = (path.parent_path() / kTemporaryPrefix).string() + "XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) Fail("write", path);
    const File file(fdopen(descriptor, "wb"), std::fclose);
    // fwrite of zero bytes returns 0, which would look like a failure, hence the test for empty.
    // fflush has to precede fsync, which knows nothing of bytes still in the stdio buffer, and
    // both precede the rename.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    // Saved before unlink, which may set errno itself.
    error.assign(errno, std::generic_category());
    unlink(temporary.c_str());
    Fail("write", path, error);
  }

  void Remove(std::string_view name) override {
    if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail("remove", PathOf(name));
  }

  std::vector<std::string> List(std::string_view folder) const override {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that can't be opened, such as a missing one, gives an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? root : PathOf(folder), error)) {
      std::string name = entry.path().filename();
      if (entry.is_regular_file(error) && !name.starts_with(kTemporaryPrefix)) names.push_back(std::move(name));
    }
    // Directories are read in no particular order; the memory variant gets the same order from its
    // map.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  static constexpr std::string_view kTemporaryPrefix = ".writing-";

  fs::path PathOf(std::string_view name) const {
    // Must come before the join: `root / name` would drop the root if the name were absolute.
    CheckFileName(name);
    return root / name;
  }

  fs::path root;
};

class MemoryFileSystem : public IFileSystem {
 public:
  std::optional<std::string> Read(std::string_view name) const override {
    const std::lock_guard lock(mutex);
    const auto file = files.find(KeyOf(name));
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }

  std::optional<uint64_t> Size(std::string_view name) const override {
    const std::lock_guard lock(mutex);
    const auto file = files.find(KeyOf(name));
    return file == files.end() ? std::nullopt : std::optional(file->second.size());
  }

  void Write(std::string_view name, std::string_view bytes) override {
    const std::lock_guard lock(mutex);
    files[KeyOf(name)] = bytes;
  }

  void Remove(std::string_view name) override {
    const std::lock_guard lock(mutex);
    files.erase(KeyOf(name));
  }

  std::vector<std::string> List(std::string_view folder) const override {
    const std::lock_guard lock(mutex);
    // With the folder "prefs" the prefix is "prefs/": "prefs/a.txt" is listed as "a.txt", while
    // "prefs/old/a.txt" has a further slash and is left out.
    const std::string prefix = folder.empty() ? "" : KeyOf(std::string(folder) + "/");
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
      if (name.starts_with(prefix) && name.find('/', prefix.size()) == name.npos)
        names.push_back(name.substr(prefix.size()));
    }
    return names;
  }

 private:
  static std::string KeyOf(std::string_view name) {
    CheckFileName(name);
    // Makes spellings of one path share an entry, as they do on disk: "a//b" and "a/./b" both
    // become "a/b".
    return fs::path(name).lexically_normal();
  }

  mutable std::mutex mutex;
  std::map<std::string, std::string> files;
};

}  // namespace

void CheckFileName(std::string_view name) {
  const fs::path path(name);
  // Whole path components are compared, so "a/../b" is refused and "a..b" is allowed. A NUL would
  // cut the name short once it is passed on as a C string.
  if (name.empty() || name.find('\0') != name.npos || path.is_absolute() ||
      std::find(path.begin(), path.end(), "..") != path.end()) {
    throw FileError("\"" + std::string(name) + "\" is no name of a file inside the folder");
  }
}

Ref<IFileSystem> MakeDiskFileSystem(std::string folder) {
  return Make<DiskFileSystem>(std::move(folder));
}

Ref<IFileSystem> MakeMemoryFileSystem() {
  return Make<MemoryFileSystem>();
}

std::string DefaultDataFolder() {
  // A relative or empty value is passed over in favour of HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data) / "casino";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/casino";
  throw FileError("Neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

std::string ProgramFolder() {
  // The link leads to the executable whatever the working directory is.
  return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
