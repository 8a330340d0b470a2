#pragma once

#include "core/storage/prefs_storage.h"
#include "platform/device/device.h"

namespace core {

/// The game's effects are the device's, one for one.
using VibrationType = HapticEffect;

struct VibrationState {
  bool Enabled = true;

  void Fields(auto& field) { field("Enabled", Enabled); }
};

struct VibrationUserPrefs {
  VibrationState State;

  void Fields(auto& field) { field("State", State); }
};

/// The preference in memory. Each consumer has a copy of its own.
class IVibrationPrefsStorage : public virtual Object {
 public:
  virtual VibrationUserPrefs& GetPrefs() = 0;
  virtual void Save() = 0;
};

class VibrationPrefsStorage : public IVibrationPrefsStorage, private BasePrefsStorage<VibrationUserPrefs> {
 public:
  static constexpr const char* PrefsKey = "vibration-prefs";

  explicit VibrationPrefsStorage(Ref<IKeyValueStore> store) : BasePrefsStorage(std::move(store), PrefsKey) {}

  VibrationUserPrefs& GetPrefs() override { return BasePrefsStorage::GetPrefs(); }
  void Save() override { BasePrefsStorage::Save(); }
};

/// Short haptic effects, if the player allows them.
class IVibrationManager : public virtual Object {
 public:
  virtual void Vibrate(VibrationType type) = 0;
  virtual bool IsEnabledVibration() const = 0;
  virtual void SetEnabledVibration(bool enabled) = 0;
};

class VibrationManager : public IVibrationManager {
 public:
  VibrationManager(Ref<IVibrationPrefsStorage> vibrationPrefsStorage, Ref<IHaptics> haptics)
      : vibrationPrefsStorage(std::move(vibrationPrefsStorage)), haptics(std::move(haptics)) {}

  void Vibrate(VibrationType type) override {
    if (IsEnabledVibration()) haptics->Play(type);
  }
  bool IsEnabledVibration() const override { return vibrationPrefsStorage->GetPrefs().State.Enabled; }
  void SetEnabledVibration(bool enabled) override { vibrationPrefsStorage->GetPrefs().State.Enabled = enabled; }

 private:
  Ref<IVibrationPrefsStorage> vibrationPrefsStorage;
  Ref<IHaptics> haptics;
};

}  // namespace core
