/*
 * Makes a folder under the system's temporary directory; mkdtemp writes the unique name over the
 * X's in `path` itself.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace test_support {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "casino-test-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // With an error code, failing to delete doesn't throw from the destructor.
  std::filesystem::remove_all(path, ignored);
}

}  // namespace test_support
