#pragma once

#include <optional>
#include <string>

#include "core/backend/actions.h"
#include "core/records/app_info.h"
#include "core/records/external_content.h"
#include "platform/di/container.h"

// The core's own requests. A service logs a failure and gives null; it stores nothing.

namespace core {

class IBackendAppTokenService : public virtual Object {
 public:
  virtual Task<Ref<const TokenDto>> GetToken() = 0;
};

class IBackendAppTokenManager : public virtual Object {
 public:
  /// Asks the backend only until it has given a token.
  virtual Task<std::optional<std::string>> GetToken() = 0;
};

class IBackendUserDataService : public virtual Object {
 public:
  virtual Task<Ref<const UserDataDto>> GetUserData() = 0;
};

class IBackendUserDataManager : public virtual Object {
 public:
  /// Fetches and stores the user data. After a failure it gives null, and the stored record stays.
  virtual Task<Ref<const UserDataDto>> GetUserData() = 0;
};

class IBackendAppInfoService : public virtual Object {
 public:
  virtual Task<Ref<const AppInfoDto>> GetAppInfoDto() = 0;
};

class IBackendAppInfoManager : public virtual Object {
 public:
  /// Fetches and stores the app info. After a failure the stored record stays.
  virtual Task<> RefreshAppInfo() = 0;
};

class IBackendExternalContentService : public virtual Object {
 public:
  virtual Task<Ref<const ExternalContentDto>> GetExternalContentDto() = 0;
};

/// Binds an implementation of each of the above.
void BindBackendServices(Container& container);

}  // namespace core
