#include "core/notifications/notifications.h"

#include "core/providers/culture_helper.h"
#include "core/records/envelope.h"

namespace core {
namespace {

constexpr std::string_view kChannel = "Notifications";

// The backend expects the doubled slash that this one makes with the base URL.
constexpr char kRegisterEndpoint[] = "/games-slots/user/store-user-push-data";

struct SendNotificationInfoRequest : BackendRequestBase {
  std::string appPublicId;
  std::string appToken;  // the device's push token
  std::string gaid;
  std::string locale;

  void Fields(auto& field) {
    field("appPublicId", appPublicId);
    field("appToken", appToken);
    field("gaid", gaid);
    field("locale", locale);
  }
};

}  // namespace

void NotificationProvider::Init() {
  push->ClearDeliveredNotifications();
  if (!std::exchange(subscribed, true)) {  // a failed start-up runs again
    push->OnTokenReceived.Subscribe(this, &NotificationProvider::OnTokenReceived);
    push->OnMessageReceived.Subscribe(this, &NotificationProvider::OnMessageReceived);
  }
  push->Register();
}

void NotificationProvider::OnTokenReceived(const std::string& token) {
  debug->Log(kChannel, "Received a registration token");
  service->SendPushTokenToBackend(token).Detach();
}

void NotificationProvider::OnMessageReceived(const PushMessage& message) {
  debug->Log(kChannel, "Received a new message from: " + message.from);
}

NotificationService::NotificationService(Ref<IBackendApiWorker> backendApiWorker, Ref<IFormBuilder> formBuilder,
                                         Ref<IAppDebugProvider> debug, Ref<AppSettings> settings,
                                         Ref<DeviceInfo> device)
    : backendApiWorker(std::move(backendApiWorker)),
      formBuilder(std::move(formBuilder)),
      debug(std::move(debug)),
      settings(std::move(settings)),
      device(std::move(device)) {}

Task<bool> NotificationService::SendPushTokenToBackend(std::string token) {
  try {
    const SendNotificationInfoRequest request{.appPublicId = settings->appId,
                                              .appToken = std::move(token),
                                              .gaid = settings->advertisingId,
                                              .locale = CultureHelper::GetCultureInfo(*device).name};
    const auto reply = co_await backendApiWorker->SendPostRequestWithRawBody<BackendResponseBase>(
        kRegisterEndpoint, formBuilder->GetDefaultHeaders(), request);
    co_return reply.success;
  } catch (const std::exception& error) {
    debug->LogError(error.what());
    co_return false;
  }
}

}  // namespace core
