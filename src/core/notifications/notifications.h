#pragma once

#include <string>

#include "core/backend/api_worker.h"
#include "core/backend/form_builder.h"
#include "core/providers/debug_provider.h"
#include "platform/device/app_settings.h"
#include "platform/device/online_services.h"

namespace core {

class INotificationProvider : public virtual Object {
 public:
  /// Clears the tray, and from then on tells the backend every push token of this device.
  virtual void Init() = 0;
};

class INotificationService : public virtual Object {
 public:
  /// True when the backend accepted it. A failure is logged, never thrown.
  virtual Task<bool> SendPushTokenToBackend(std::string token) = 0;
};

class NotificationProvider : public INotificationProvider {
 public:
  NotificationProvider(Ref<IAppDebugProvider> debug, Ref<INotificationService> service, Ref<IPushService> push)
      : debug(std::move(debug)), service(std::move(service)), push(std::move(push)) {}

  void Init() override;

 private:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  Ref<IAppDebugProvider> debug;
  Ref<INotificationService> service;
  Ref<IPushService> push;
  bool subscribed = false;
};

class NotificationService : public INotificationService {
 public:
  NotificationService(Ref<IBackendApiWorker> backendApiWorker, Ref<IFormBuilder> formBuilder,
                      Ref<IAppDebugProvider> debug, Ref<AppSettings> settings, Ref<DeviceInfo> device);

  Task<bool> SendPushTokenToBackend(std::string token) override;

 private:
  Ref<IBackendApiWorker> backendApiWorker;
  Ref<IFormBuilder> formBuilder;
  Ref<IAppDebugProvider> debug;
  Ref<AppSettings> settings;
  Ref<DeviceInfo> device;
};

}  // namespace core
