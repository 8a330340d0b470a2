/*
 * Declares a wheel's loads once and lets each wheel give only its keys. Callers see the
 * interfaces, `BaseWheelOfFortuneLoader` does the loading, and its private `GetKeys` is what a new
 * wheel has to override.
 */
#pragma once

#include "core/assets/item_loader.h"
#include "core/sound/sound.h"
#include "wheels/views/sector_views.h"

namespace wheels {

using SectorItemViews = std::vector<Handle<BaseSectorItemView>>;

/// The assets of one wheel. Each load gives nothing if its token is cancelled.
class IWheelOfFortuneLoader : public virtual ILoader {
 public:
  /// New sector items, without a parent. `Dispose` destroys them, so none is left behind if their popup never opens.
  virtual Task<SectorItemViews> LoadSectors(size_t count, CancellationToken token) = 0;
  virtual Task<Ref<WheelOfFortuneSectorItemsViewConfig>> LoadConfig(CancellationToken token) = 0;
  virtual Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
  // The collect flow starts this together with `LoadSoundConfig` and waits for both, so the two
  // must be able to run at once.
  virtual Task<Ref<Template>> LoadCollectPopupAsset(CancellationToken token) = 0;
};

// The inheritance is virtual so that `FreeWheelOfFortuneLoader`, which reaches
// `IWheelOfFortuneLoader` by two paths, has it once and the base loader's overrides serve both.
// Without it, this path's loads would stay abstract.
class IFreeWheelOfFortuneLoader : public virtual IWheelOfFortuneLoader {};
class IRoyalWheelOfFortuneLoader : public virtual IWheelOfFortuneLoader {};

class BaseWheelOfFortuneLoader : public virtual IWheelOfFortuneLoader, public ItemLoaderBase {
 public:
  using ItemLoaderBase::ItemLoaderBase;

  Task<SectorItemViews> LoadSectors(size_t count, CancellationToken token) override;
  Task<Ref<WheelOfFortuneSectorItemsViewConfig>> LoadConfig(CancellationToken token) override;
  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) override;
  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
  Task<Ref<Template>> LoadCollectPopupAsset(CancellationToken token) override;

 protected:
  // The text must outlive the returned struct, as string literals do; text built inside `GetKeys`
  // would not.
  struct Keys {
    const char* SECTOR_ASSET_KEY;
    const char* SOUND_ASSET_KEY = "WofModule/SoundConfig";
    // Unlike the sound key, this has no default: an initializer that leaves it out makes it null.
    const char* POPUP_ASSET_KEY;
    const char* COLLECT_POPUP_ASSET_KEY;
    const char* CONFIG_ASSET_KEY;
  };

 private:
  virtual Keys GetKeys() const = 0;
};

class FreeWheelOfFortuneLoader final : public BaseWheelOfFortuneLoader, public IFreeWheelOfFortuneLoader {
 public:
  using BaseWheelOfFortuneLoader::BaseWheelOfFortuneLoader;

 private:
  Keys GetKeys() const override;
};

class RoyalWheelOfFortuneLoader final : public BaseWheelOfFortuneLoader, public IRoyalWheelOfFortuneLoader {
 public:
  using BaseWheelOfFortuneLoader::BaseWheelOfFortuneLoader;

 private:
  Keys GetKeys() const override;
};

}  // namespace wheels
