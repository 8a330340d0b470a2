/*
 * Puts the app's settings together from the command line, the environment and the build, in that
 * order of preference, and checks the backend's URL before anyone uses it.
 */
#include "app/settings.h"

#include <cstdlib>
#include <stdexcept>

#include "app/backend_domains.h"
#include "build_settings.h"
#include "platform/net/url.h"

namespace app {
namespace {

// A variable that is set but empty counts as not set, so it cannot blank out the build's value.
std::string Optional(const std::string& variable, const std::string& built) {
  const char* given = std::getenv(variable.c_str());
  return given && *given ? given : built;
}

std::string Required(const std::string& variable, const std::string& built) {
  const std::string value = Optional(variable, built);
  if (value.empty()) throw std::runtime_error(variable + " is not set. Set it, or start the game with ./run.");
  return value;
}

}  // namespace

AppSettings LoadSettings(const std::string& backendUrl) {
  // `Required` runs for the URL only if no argument was given, so the argument alone is enough.
  AppSettings settings{
      .backendUrl = backendUrl.empty() ? Required("CASINO_BACKEND_URL", ProductionBackendDomainProvider::GetDomain())
                                       : backendUrl,
      .appId = Required("CASINO_APP_ID", built::kAppId),
      .appToken = Required("CASINO_APP_TOKEN", built::kAppToken),
      .attributionAndroidToken = built::kAttributionAndroidToken,
      .attributionIosToken = built::kAttributionIosToken,
      .attributionRevenueEventToken = built::kAttributionRevenueEventToken,
      .storeUrlScheme = Optional("CASINO_STORE_URL_SCHEME", built::kStoreUrlScheme),
  };
  // Endpoints such as "games-slots/user/collect-daily-gifts" have no leading slash, so the base
  // must bring it.
  if (!settings.backendUrl.ends_with('/')) settings.backendUrl += '/';
  if (!IsFetchableUrl(settings.backendUrl)) {
    throw std::runtime_error("The backend's URL must be https, or http to this machine: " + settings.backendUrl);
  }
  return settings;
}

}  // namespace app
