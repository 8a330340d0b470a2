/*
 * Each provider returns the URL that the build settings hold for its backend.
 */
#include "app/backend_domains.h"

#include "build_settings.h"

namespace app {

std::string ProductionBackendDomainProvider::GetDomain() {
  return built::kBackendUrl;
}

std::string PreProductionBackendDomainProvider::GetDomain() {
  return built::kPreProductionBackendUrl;
}

}  // namespace app
