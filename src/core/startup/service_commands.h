#pragma once

#include "core/notifications/notifications.h"
#include "core/startup/startup_command.h"
#include "platform/device/app_settings.h"
#include "platform/device/online_services.h"

// The start-up's steps that bring up the outside services. The game plays without any of them.

namespace core {

class InitAnalyticsCommand final : public StartupCommand {
 public:
  explicit InitAnalyticsCommand(Ref<IMobileAnalytics> analytics)
      : StartupCommand(15, "InitAnalytics"), analytics(std::move(analytics)) {}

  Task<> Run() override;

 private:
  Ref<IMobileAnalytics> analytics;
};

class InitNotificationsCommand final : public StartupCommand {
 public:
  explicit InitNotificationsCommand(Ref<INotificationProvider> notificationProvider)
      : StartupCommand(20, "InitNotifications"), notificationProvider(std::move(notificationProvider)) {}

  Task<> Run() override;

 private:
  Ref<INotificationProvider> notificationProvider;
};

class InitAttributionCommand final : public StartupCommand {
 public:
  InitAttributionCommand(Ref<IAttributionService> attribution, Ref<AppSettings> settings);

  Task<> Run() override;

  const std::string& GetAndroidAppToken() const { return androidAppToken; }
  /// What `Run` starts the service with.
  AttributionConfig GetProductionConfig() const;
  /// For trying the service out: nothing counts, and all is logged.
  AttributionConfig GetSandboxConfig() const;

 private:
  Ref<IAttributionService> attribution;
  std::string androidAppToken;
};

/// From then on, game time stands still while the social network's own window covers the game.
class InitSocialCommand final : public StartupCommand {
 public:
  explicit InitSocialCommand(Ref<ISocialService> social)
      : StartupCommand(20, "InitSocial"), social(std::move(social)) {}

  Task<> Run() override;

 private:
  Ref<ISocialService> social;
};

}  // namespace core
