/*
 * Composes the catalog keys of a slot's assets, dropping the spaces from the slot's name but
 * leaving the asset's name as it is.
 */
#include "slot/loading/asset_keys.h"

namespace slot {

std::string SlotPathProvider::BuildSlotModulePath(const std::string& slotName, const std::string& assetName) const {
  std::string module = slotName;
  std::erase(module, ' ');
  return module + "Module/" + assetName;
}

std::string SlotSceneLoadingViewFactoryKeysProvider::GetConfigKey(const std::string& slotName) const {
  return paths->BuildSlotModulePath(slotName, "SlotLoadingConfig");
}

}  // namespace slot
