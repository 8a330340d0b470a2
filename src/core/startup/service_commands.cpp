/*
 * Brings up analytics, notifications, attribution and the social network, one command each.
 * Analytics only logs a failure, while the social step throws when its service is not up at the
 * end.
 */
#include "core/startup/service_commands.h"

#include <stdexcept>

namespace core {

Task<> InitAnalyticsCommand::Run() {
  LogStart();
  const int status = co_await analytics->CheckAndFixDependencies();
  if (status == IMobileAnalytics::kAvailable) {
    analytics->SetCollectionEnabled(true);
  } else {
    LogError("Could not resolve all " + analytics->GetName() + " dependencies: " + std::to_string(status));
  }
}

Task<> InitNotificationsCommand::Run() {
  LogStart();
  notificationProvider->Init();
  // Nothing is awaited here, so this statement is what makes the function a coroutine and gives it
  // a `Task` to return.
  co_return;
}

InitAttributionCommand::InitAttributionCommand(Ref<IAttributionService> attribution, Ref<AppSettings> settings)
    : StartupCommand(20, "InitAttribution"),
      attribution(std::move(attribution)),
      androidAppToken(settings->attributionAndroidToken) {}

Task<> InitAttributionCommand::Run() {
  LogStart();
  attribution->Start(GetProductionConfig());
  co_return;
}

AttributionConfig InitAttributionCommand::GetProductionConfig() const {
  return {androidAppToken, AttributionConfig::Environment::Production, AttributionConfig::LogLevel::Warnings};
}

AttributionConfig InitAttributionCommand::GetSandboxConfig() const {
  return {androidAppToken, AttributionConfig::Environment::Sandbox, AttributionConfig::LogLevel::Verbose};
}

Task<> InitSocialCommand::Run() {
  // Once the service is up, a further run skips this block and so adds no second subscription.
  if (!social->IsInitialized()) {
    // Subscribed before the wait, so a window shown during initialisation already stops game time.
    social->OnGameShown.Subscribe([](bool shown) { Loop::Current().SetTimeScale(shown ? 1 : 0); });
    co_await social->Initialize();
  }
  // `Initialize` hands back no result here, so the service is asked again.
  if (!social->IsInitialized()) {
    const std::runtime_error failure("The social network service failed to initialise");
    debug->Log(failure.what());
    throw failure;
  }
  social->ActivateApp();
}

}  // namespace core
