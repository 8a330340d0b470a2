#pragma once

#include <string>

namespace platform {

enum class BuildType { Debug, Production };

/// What a deployment decides. Injected as Ref<AppSettings>. Never log a token.
struct AppSettings {
  std::string backendUrl;  // Absolute, and ends with "/".
  std::string appId;
  std::string appToken;

  BuildType buildType = BuildType::Production;
  std::string buildVersion = "1.2.7";
  std::string appVersion = "1.0.3";

  std::string attributionAndroidToken;
  std::string attributionIosToken;
  std::string attributionRevenueEventToken;
  std::string advertisingId = "00000000-0000-0000-0000-000000000000";
  std::string supportAddress = "support@casino.example";
  std::string storeUrlScheme;  // Of the store's own links, such as "market", which open besides web pages.
};

}  // namespace platform
