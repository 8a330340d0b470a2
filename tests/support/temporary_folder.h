#pragma once

#include <string>

namespace test_support {

/// A new empty folder, removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::string path;
};

}  // namespace test_support
