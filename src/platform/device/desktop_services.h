#pragma once

#include "platform/device/app_settings.h"
#include "platform/device/device.h"
#include "platform/device/device_journal.h"
#include "platform/device/key_value_store.h"
#include "platform/device/online_services.h"
#include "platform/device/random.h"

/// A phone's services on a desktop. None of them talks to anybody: each writes what it was asked into the journal.
/// Their public fields say how they answer.

namespace platform {

/// Whether a service also acts on this machine, or only keeps its record.
enum class Reach { Simulated, Real };

/// The id is made up on first use and kept in `prefs`. A simulated device is the same on every machine.
DeviceInfo DescribeDevice(Reach reach, IKeyValueStore& prefs, IRandom& random);

/// The name of the locale that the environment chooses for `category`, such as "LC_NUMERIC".
std::string SystemLocaleName(const char* category);

class Recording {
 public:
  explicit Recording(Ref<DeviceJournal> journal, Reach reach = Reach::Simulated)
      : journal(std::move(journal)), reach(reach) {}

 protected:
  Ref<DeviceJournal> journal;
  Reach reach;
};

class DesktopScreen : public IScreen, Recording {
 public:
  using Recording::Recording;

  void SetSleepAllowed(bool allowed) override;
  bool IsSleepAllowed() const override { return sleepAllowed; }
  void SetTargetFrameRate(int framesPerSecond) override;
  int GetTargetFrameRate() const override { return targetFrameRate; }

 private:
  bool sleepAllowed = true;
  int targetFrameRate = 0;
};

class DesktopUrlOpener : public IUrlOpener, Recording {
 public:
  DesktopUrlOpener(Ref<DeviceJournal> journal, Ref<AppSettings> settings, Reach reach = Reach::Simulated)
      : Recording(std::move(journal), reach), settings(std::move(settings)) {}

  void OpenUrl(std::string_view url) override;

 private:
  Ref<AppSettings> settings;
};

class DesktopHaptics : public IHaptics, Recording {
 public:
  using Recording::Recording;

  void Play(HapticEffect effect) override;
};

class DesktopPushService : public IPushService, Recording {
 public:
  using Recording::Recording;

  void ClearDeliveredNotifications() override;
  void Register() override;

  std::string token;

 private:
  Task<> DeliverToken();
};

class DesktopAnalytics : public IMobileAnalytics, Recording {
 public:
  using Recording::Recording;

  std::string GetName() const override { return "analytics"; }
  Task<int> CheckAndFixDependencies() override;
  void SetCollectionEnabled(bool enabled) override;

  int dependencyStatus = kAvailable;
};

class DesktopAttribution : public IAttributionService, Recording {
 public:
  using Recording::Recording;

  void Start(const AttributionConfig& config) override;
  void TrackEvent(const AttributionEvent& event) override;
};

class DesktopSocialService : public ISocialService, Recording {
 public:
  using Recording::Recording;

  bool IsInitialized() const override { return initialized; }
  Task<> Initialize() override;
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, const TextPairs& parameters) override;

  bool canInitialize = true;

 private:
  bool initialized = false;
};

class DesktopCrashLog : public ICrashLog, Recording {
 public:
  using Recording::Recording;

  void SetCustomKey(std::string_view key, std::string_view value) override;

  /// On a real desktop it also goes to the console, which is where a crash report would be read from.
  void Log(std::string_view line) override;
};

}  // namespace platform
