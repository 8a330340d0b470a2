#pragma once

#include "slot/prelude.h"

// The catalog keys of a slot's own assets. The name comes from the backend: a key is only ever looked up.

namespace slot {

inline constexpr char kSlotConfigAsset[] = "config";  // also stands for the slot's whole bundle

class ISlotPathProvider : public virtual Object {
 public:
  /// "Two Words" and "config" give "TwoWordsModule/config".
  virtual std::string BuildSlotModulePath(const std::string& slotName, const std::string& assetName) const = 0;
};

class SlotPathProvider final : public ISlotPathProvider {
 public:
  std::string BuildSlotModulePath(const std::string& slotName, const std::string& assetName) const override;
};

class ISlotSceneLoadingViewFactoryKeysProvider : public virtual Object {
 public:
  /// Of the slot's `LoadingViewConfig`, which need not exist.
  virtual std::string GetConfigKey(const std::string& slotName) const = 0;
};

class SlotSceneLoadingViewFactoryKeysProvider final : public ISlotSceneLoadingViewFactoryKeysProvider {
 public:
  explicit SlotSceneLoadingViewFactoryKeysProvider(Ref<ISlotPathProvider> paths) : paths(std::move(paths)) {}

  std::string GetConfigKey(const std::string& slotName) const override;

 private:
  Ref<ISlotPathProvider> paths;
};

}  // namespace slot
