#pragma once

#include <string>

// The backends that a build knows. A URL is empty if the build was given none.

namespace app {

/// The one that the game talks to, unless the environment or the command line names another.
struct ProductionBackendDomainProvider {
  static std::string GetDomain();
};

/// Where a release is tried first.
struct PreProductionBackendDomainProvider {
  static std::string GetDomain();
};

}  // namespace app
