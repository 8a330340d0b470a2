#pragma once

#include <string>
#include <string_view>

#include "platform/async/object.h"

namespace platform {

/// Facts about the machine. Injected as Ref<DeviceInfo>.
struct DeviceInfo {
  std::string uniqueId;  // Stable for one data folder.
  std::string model;
  std::string operatingSystem;
  std::string systemLanguage = "English";  // In English, or "Unknown".
};

class IScreen : public virtual Object {
 public:
  virtual void SetSleepAllowed(bool allowed) = 0;  // True leaves it to the system's own setting.
  virtual bool IsSleepAllowed() const = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual int GetTargetFrameRate() const = 0;  // 0 until it is set: the display's own rate.
};

class IUrlOpener : public virtual Object {
 public:
  /// Hands an http, https or mailto URL, or a link of `AppSettings::storeUrlScheme`, to the player's browser, mail
  /// program or store. Any other is logged and ignored.
  virtual void OpenUrl(std::string_view url) = 0;
};

enum class HapticEffect {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};

class IHaptics : public virtual Object {
 public:
  virtual void Play(HapticEffect effect) = 0;
};

}  // namespace platform
