#pragma once

#include <string>

#include "core/storage/storage.h"
#include "platform/device/key_value_store.h"

namespace core {

/// A record in the key-value store, loaded once; a missing or damaged one starts from its defaults. Changes to
/// `GetPrefs` stay in memory until `Save`.
template <class T>
class BasePrefsStorage {
 public:
  BasePrefsStorage(Ref<IKeyValueStore> store, std::string key) : store(std::move(store)), prefsKey(std::move(key)) {
    if (const auto stored = ReadStoredRecord<T>(prefsKey, [this] { return this->store->GetString(prefsKey); })) {
      cachedPrefs = *stored;
    } else {
      Save();
    }
  }

  T& GetPrefs() { return cachedPrefs; }
  const T& GetPrefs() const { return cachedPrefs; }
  void Save() { store->SetString(prefsKey, ToJson(cachedPrefs).Dump()); }

 private:
  Ref<IKeyValueStore> store;
  std::string prefsKey;
  T cachedPrefs{};
};

template <class T>
class PrefsStorage;

/// A record in the key-value store under its type's name, saved on every update and never absent. There is one for
/// each record type: ask the container, no binding is needed.
template <class T>
class IPrefsStorage : public IStorage<T> {
 public:
  using DefaultImplementation = PrefsStorage<T>;
};

template <class T>
class PrefsStorage : public IPrefsStorage<T> {
 public:
  explicit PrefsStorage(Ref<IKeyValueStore> store) : prefs(std::move(store), TypeName<T>()) {}

  Ref<const T> Data() const override { return std::make_shared<T>(prefs.GetPrefs()); }

  void UpdateStorage(Ref<const T> record) override {
    prefs.GetPrefs() = record ? *record : T{};
    prefs.Save();
  }

 private:
  BasePrefsStorage<T> prefs;
};

}  // namespace core
