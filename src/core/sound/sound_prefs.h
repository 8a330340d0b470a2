#pragma once

#include "core/storage/prefs_storage.h"

namespace core {

/// One of the player's two sound switches.
struct SoundState {
  bool Enabled = true;

  void Fields(auto& field) { field("Enabled", Enabled); }
};

struct SoundUserPrefs {
  SoundState MusicState;
  SoundState FxState;

  void Fields(auto& field) {
    field("MusicState", MusicState);
    field("FxState", FxState);
  }
};

/// The switches in memory. They reach the key-value store with `Save`, when the application quits.
class ISoundPrefsStorage : public virtual Object {
 public:
  virtual SoundUserPrefs& GetPrefs() = 0;
  virtual void Save() = 0;
};

class SoundPrefsStorage : public ISoundPrefsStorage, private BasePrefsStorage<SoundUserPrefs> {
 public:
  static constexpr const char* PrefsKey = "sound-prefs";

  explicit SoundPrefsStorage(Ref<IKeyValueStore> store) : BasePrefsStorage(std::move(store), PrefsKey) {}

  SoundUserPrefs& GetPrefs() override { return BasePrefsStorage::GetPrefs(); }
  void Save() override { BasePrefsStorage::Save(); }
};

}  // namespace core
