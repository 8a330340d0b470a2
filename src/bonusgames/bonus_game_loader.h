/*
 * Loads the popups and sounds of one skin by asking a key provider for the asset key and an asset
 * loader for the asset. The public templates pick the key and the view type, then go through the
 * private virtuals Keys and LoadPopup, which BonusGameLoader implements. WithView finally checks
 * that the loaded popup carries the expected view.
 */
#pragma once

#include "bonusgames/prelude.h"
#include "core/assets/loader.h"
#include "core/sound/sound.h"

namespace bonusgames {

/// The asset keys of one skin.
class IBonusGameAssetsKeysProvider : public virtual Object {
 public:
  /// Throws for a skin whose game has no intro.
  virtual std::string GetIntroPopupAssetId() const = 0;
  virtual std::string GetMainPopupAssetId() const = 0;
  virtual std::string GetSuccessPopupAssetId() const = 0;
  virtual std::string GetSoundConfigAssetId() const = 0;
};

/// Loads the assets of the game's skin. A popup's template is null unless its root has the view T.
class IBonusGameLoader : public virtual ILoader {
 public:
  template <class T>
  Task<Ref<Template>> LoadIntroPopupAsset(CancellationToken token) {
    // This is no coroutine, so a throw from GetIntroPopupAssetId reaches the caller at the call
    // itself, before there is a task to await.
    return WithView<T>(LoadPopup(Keys().GetIntroPopupAssetId(), token));
  }
  template <class T>
  Task<Ref<Template>> LoadMainPopupAsset(CancellationToken token) {
    return WithView<T>(LoadPopup(Keys().GetMainPopupAssetId(), token));
  }
  template <class T>
  Task<Ref<Template>> LoadWinPopupAsset(CancellationToken token) {
    return WithView<T>(LoadPopup(Keys().GetSuccessPopupAssetId(), token));
  }
  virtual Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) = 0;

 private:
  // Member templates cannot be virtual in C++, so these two hooks are what an implementation
  // overrides instead.
  virtual const IBonusGameAssetsKeysProvider& Keys() const = 0;
  virtual Task<Ref<Template>> LoadPopup(std::string key, CancellationToken token) = 0;

  template <class T>
  static Task<Ref<Template>> WithView(Task<Ref<Template>> load) {
    const Ref<Template> popup = co_await load;
    // A failed load and a popup without the view both come out as null, so callers have one case
    // to handle.
    co_return popup && popup->HasComponent<T>() ? popup : nullptr;
  }
};

class BonusGameLoader final : public IBonusGameLoader, public LoaderBase {
 public:
  BonusGameLoader(Ref<IAssetsProvider> assetsProvider, Ref<ISceneObjectHelper> sceneObjectHelper,
                  Ref<IBonusGameAssetsKeysProvider> keysProvider)
      : LoaderBase(std::move(assetsProvider), std::move(sceneObjectHelper)), keysProvider(std::move(keysProvider)) {}

  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) override {
    return LoadAsset<SoundConfig>(keysProvider->GetSoundConfigAssetId(), token);
  }

 private:
  const IBonusGameAssetsKeysProvider& Keys() const override { return *keysProvider; }
  Task<Ref<Template>> LoadPopup(std::string key, CancellationToken token) override {
    return LoadAsset<Template>(std::move(key), token);
  }

  Ref<IBonusGameAssetsKeysProvider> keysProvider;
};

}  // namespace bonusgames
