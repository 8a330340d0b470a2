/*
 * Hands out facts about the build and the device through three narrow interfaces, so that a user
 * depends only on those it needs. The implementations hold shared references to the settings and
 * the device record and keep no copies of the values. Each getter reads its field when called, so
 * a later change there shows in the next answer.
 */
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/device/app_settings.h"
#include "platform/device/device.h"

// The facts of this build and of this device.

namespace core {

using AppBuildType = BuildType;

class IAppBuildConfigurationProvider : public virtual Object {
 public:
  virtual AppBuildType GetAppBuildType() const = 0;
  virtual std::string GetAppId() const = 0;
  /// A secret: never log it.
  virtual std::string GetAppToken() const = 0;
};

class IAppVersionProvider : public virtual Object {
 public:
  virtual std::string GetAppBuildVersion() const = 0;
  virtual std::string GetAppVersion() const = 0;
};

class IAppIdProvider : public virtual Object {
 public:
  virtual std::string GetAppPublicId() const = 0;
  /// The device's id, by which the backend knows the player.
  virtual std::string GetAppUniqueId() const = 0;
};

class AppBuildConfigurationProvider : public IAppBuildConfigurationProvider {
 public:
  explicit AppBuildConfigurationProvider(Ref<AppSettings> settings) : settings(std::move(settings)) {}

  AppBuildType GetAppBuildType() const override { return settings->buildType; }
  std::string GetAppId() const override { return settings->appId; }
  std::string GetAppToken() const override { return settings->appToken; }

 private:
  Ref<AppSettings> settings;
};

class AppVersionProvider : public IAppVersionProvider {
 public:
  explicit AppVersionProvider(Ref<AppSettings> settings) : settings(std::move(settings)) {}

  std::string GetAppBuildVersion() const override { return settings->buildVersion; }
  std::string GetAppVersion() const override { return settings->appVersion; }

 private:
  Ref<AppSettings> settings;
};

// Needs the device record as well, since the unique id belongs to the device and not to the build.
class AppIdProvider : public IAppIdProvider {
 public:
  AppIdProvider(Ref<AppSettings> settings, Ref<DeviceInfo> device)
      : settings(std::move(settings)), device(std::move(device)) {}

  // AppBuildConfigurationProvider::GetAppId reads the same field, so the two agree as long as both
  // providers share one settings object.
  std::string GetAppPublicId() const override { return settings->appId; }
  std::string GetAppUniqueId() const override { return device->uniqueId; }

 private:
  Ref<AppSettings> settings;
  Ref<DeviceInfo> device;
};

}  // namespace core
