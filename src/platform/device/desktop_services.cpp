/*
 * Stands in for a phone's services on a desktop: requests become journal entries, and some answers
 * come from fields that the owner can set. With Reach::Real some of them also act on this machine,
 * through SDL or the log. Where an answer comes as a task or an event, a coroutine waits for the
 * next frame first, so the caller gets it after its own call has returned.
 */
#include "platform/device/desktop_services.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "platform/async/waits.h"
#include "platform/json/enum_names.h"
#include "platform/log/log.h"
#include "platform/net/url.h"
#include "platform/text/format.h"

namespace platform {

// Starts from the simulator's fixed values and replaces the model, system and language only for a
// real device whose uname succeeds. The id is handled alike for both.
DeviceInfo DescribeDevice(Reach reach, IKeyValueStore& prefs, IRandom& random) {
  constexpr std::string_view kIdKey = "device-id";
  DeviceInfo info{
      .uniqueId = prefs.GetString(kIdKey).value_or(""), .model = "Simulator", .operatingSystem = "Simulation 1.0"};
  // An id that escaping would change cannot stand in a URL as it is, so it is replaced like a
  // missing one. The new one is saved at once, to be found on the next start.
  if (info.uniqueId.empty() || info.uniqueId != EscapeUrl(info.uniqueId)) {
    info.uniqueId = random.NextUuid();
    prefs.SetString(kIdKey, info.uniqueId);
  }
  if (utsname system{}; reach == Reach::Real && uname(&system) == 0) {
    info.model = Format("PC ({0})", system.machine);
    info.operatingSystem = Format("{0} {1}", system.sysname, system.release);
    info.systemLanguage = EnglishLanguageName(Culture::CreateSpecific(SystemLocaleName("LC_MESSAGES")));
  }
  return info;
}

std::string SystemLocaleName(const char* category) {
  // The order is that of POSIX: LC_ALL overrides the category, and LANG is the fallback. A
  // variable that is set but empty counts as unset.
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return "C";
}

void DesktopScreen::SetSleepAllowed(bool allowed) {
  journal->Add("screen.sleep", {{"allowed", allowed ? "true" : "false"}});
  sleepAllowed = allowed;
  if (reach == Reach::Real) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void DesktopScreen::SetTargetFrameRate(int framesPerSecond) {
  journal->Add("screen.frameRate", {{"rate", std::to_string(framesPerSecond)}});
  targetFrameRate = framesPerSecond;
}

void DesktopUrlOpener::OpenUrl(std::string_view url) {
  // A refused URL leaves a warning but no journal entry.
  if (!url.starts_with("mailto:") && !IsStorePageUrl(url, settings->storeUrlScheme)) {
    return LogWarning("Only http, https, mailto and store URLs are opened");
  }
  journal->Add("url.open", {{"url", std::string(url)}});
  // SDL hands the URL to xdg-open as one argument, without a shell.
  if (reach == Reach::Real && SDL_OpenURL(std::string(url).c_str()) != 0) {
    LogWarning(Format("The URL cannot be opened: {0}", SDL_GetError()));
  }
}

void DesktopHaptics::Play(HapticEffect effect) {
  journal->Add("haptics.play", {{"effect", std::string(EnumName(effect))}});
}

void DesktopPushService::ClearDeliveredNotifications() {
  journal->Add("push.clear");
}

void DesktopPushService::Register() {
  journal->Add("push.register");
  // Register returns before the token is there: OnTokenReceived is raised a frame later, with what
  // the field holds by then.
  DeliverToken().Detach();
}

Task<> DesktopPushService::DeliverToken() {
  co_await NextFrame();
  OnTokenReceived(token);
}

Task<int> DesktopAnalytics::CheckAndFixDependencies() {
  journal->Add("analytics.check");
  co_await NextFrame();
  co_return dependencyStatus;
}

void DesktopAnalytics::SetCollectionEnabled(bool enabled) {
  journal->Add("analytics.collect", {{"enabled", enabled ? "true" : "false"}});
}

void DesktopAttribution::Start(const AttributionConfig& config) {
  journal->Add("attribution.start", {{"environment", std::string(EnumName(config.environment))},
                                     {"logLevel", std::string(EnumName(config.logLevel))}});
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
  // The invariant culture writes the number the same way whatever the locale.
  journal->Add("attribution.event", {{"revenue", Format(Culture::Invariant(), "{0}", event.revenue)},
                                     {"currency", event.currency},
                                     {"transactionId", event.transactionId}});
}

Task<> DesktopSocialService::Initialize() {
  journal->Add("social.initialize");
  co_await NextFrame();
  // With canInitialize false the task still completes, so callers must ask IsInitialized.
  initialized = canInitialize;
}

void DesktopSocialService::ActivateApp() {
  journal->Add("social.activate");
}

void DesktopSocialService::LogAppEvent(std::string_view name, const TextPairs& parameters) {
  TextPairs details{{"name", std::string(name)}};
  details.insert(details.end(), parameters.begin(), parameters.end());
  journal->Add("social.event", std::move(details));
}

void DesktopCrashLog::SetCustomKey(std::string_view key, std::string_view value) {
  journal->Add("crash.key", {{std::string(key), std::string(value)}});
}

void DesktopCrashLog::Log(std::string_view line) {
  journal->Add("crash.log", {{"line", std::string(line)}});
  if (reach == Reach::Real) LogInfo(line);
}

}  // namespace platform
