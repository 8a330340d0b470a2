/*
 * Loads a wheel's assets by keys that the concrete wheel supplies. Each load asks `GetKeys` anew
 * and hands the matching key and the token to the base loader, so the free and the royal wheel
 * differ in their keys alone.
 */
#include "wheels/loaders.h"

#include "wheels/views/wheel_popup_views.h"

namespace wheels {

Task<SectorItemViews> BaseWheelOfFortuneLoader::LoadSectors(size_t count, CancellationToken token) {
  return CreateItems<BaseSectorItemView>(GetKeys().SECTOR_ASSET_KEY, count, token);
}

Task<Ref<WheelOfFortuneSectorItemsViewConfig>> BaseWheelOfFortuneLoader::LoadConfig(CancellationToken token) {
  return LoadAsset<WheelOfFortuneSectorItemsViewConfig>(GetKeys().CONFIG_ASSET_KEY, token);
}

Task<Ref<SoundConfig>> BaseWheelOfFortuneLoader::LoadSoundConfig(CancellationToken token) {
  return LoadAsset<SoundConfig>(GetKeys().SOUND_ASSET_KEY, token);
}

Task<Ref<Template>> BaseWheelOfFortuneLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<BaseWheelOfFortunePopupView>(GetKeys().POPUP_ASSET_KEY, token);
}

// Asks for the general popup view, not the wheel's, because the collect popup is opened as a
// `PopupViewBase`.
Task<Ref<Template>> BaseWheelOfFortuneLoader::LoadCollectPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<PopupViewBase>(GetKeys().COLLECT_POPUP_ASSET_KEY, token);
}

// Names no sound key, so the default in `Keys` stands. Designated initializers must follow the
// order of the fields, or the code does not compile.
BaseWheelOfFortuneLoader::Keys FreeWheelOfFortuneLoader::GetKeys() const {
  return {.SECTOR_ASSET_KEY = "WofModule/FreeSectorItemView",
          .POPUP_ASSET_KEY = "WofModule/FreeWheelPopup",
          .COLLECT_POPUP_ASSET_KEY = "WofModule/FreeCollectPopup",
          .CONFIG_ASSET_KEY = "WofModule/FreeSectorItemViewConfig"};
}

// The sound key is left out here too, so both wheels load the same sound config.
BaseWheelOfFortuneLoader::Keys RoyalWheelOfFortuneLoader::GetKeys() const {
  return {.SECTOR_ASSET_KEY = "WofModule/RoyalSectorItemView",
          .POPUP_ASSET_KEY = "WofModule/RoyalWheelPopup",
          .COLLECT_POPUP_ASSET_KEY = "WofModule/RoyalCollectPopup",
          .CONFIG_ASSET_KEY = "WofModule/RoyalSectorItemViewConfig"};
}

}  // namespace wheels
