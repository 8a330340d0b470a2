/*
 * Describes what the offer needs to load, as one interface each for the popup, the button and the
 * banner, and gives the classes that do it. Templates and pictures come as separate tasks, so a
 * caller can await them together or in turn. The implementations share OfferLoaderBase, which
 * turns a picture key into a sprite by way of the stored backend content. Popups and banners have
 * an implementation per variant, while the button has one for both.
 */
#pragma once

#include "core/assets/loader.h"
#include "offers/offer_views.h"

namespace offers {

/// The pictures that the backend supplies. "Main" is the puzzle variant's look; "Complete" that of the default one,
/// which follows once the puzzle is complete.
struct SpecialOffersExternalAssetsKeys {
  // One picture serves the button of both variants.
  static constexpr char ButtonAssetKey[] = "special_offer_lobby_button";
  // Serves as a template argument of SpecialOfferBannerLoader, which works because a static member
  // array has a fixed address.
  static constexpr char BannerMain[] = "special_offer_banner_main";
  static constexpr char BannerDefault[] = "special_offer_banner_complete";
  static constexpr char MainPopupBackground[] = "special_offer_main_popup_background";
  static constexpr char MainPopupButtonClose[] = "special_offer_main_popup_button_close";
  static constexpr char MainPopupButtonBuy[] = "special_offer_main_popup_button_buy";
  static constexpr char CompletePopupBackground[] = "special_offer_complete_popup_background";
  static constexpr char CompletePopupButtonClose[] = "special_offer_complete_popup_button_close";
  static constexpr char CompletePopupButtonBuy[] = "special_offer_complete_popup_button_buy";
};

// ILoader is a virtual base, so a class that reaches it by several such paths still holds one
// ILoader.
class ISpecialOfferPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
  virtual Task<PopupSprites> LoadPopupSprites(CancellationToken token) = 0;
};

class ISpecialOfferButtonLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadButton(CancellationToken token) = 0;
  virtual Task<Ref<Sprite>> LoadSprite(CancellationToken token) = 0;
};

class ISpecialOfferBannerLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadBanner(CancellationToken token) = 0;
  virtual Task<Ref<Sprite>> LoadSprite(CancellationToken token) = 0;
};

/// What the module's loaders share. A picture that the backend does not list fails its load.
class OfferLoaderBase : public SpriteLoaderBase {
 public:
  OfferLoaderBase(Ref<IAssetsProvider> assetsProvider, Ref<IAssetsProviderExternal> assetsProviderExternal,
                  Ref<ISceneObjectHelper> sceneObjectHelper, Ref<ISessionStorage<ExternalContentDto>> storage);

 protected:
  Task<Ref<Sprite>> LoadPicture(std::string key, CancellationToken token);
  // The keys go in as background, close, buy. They are all strings, so a swapped pair compiles and
  // shows the wrong picture.
  Task<PopupSprites> LoadPictures(std::string background, std::string close, std::string buy, CancellationToken token);

 private:
  ExternalAssetDto FindPicture(const std::string& key) const;

  // Read at each lookup, so newly stored content counts from the next load on.
  Ref<ISessionStorage<ExternalContentDto>> storage;
};

class PuzzleSpecialOfferPopupLoader final : public ISpecialOfferPopupLoader, public OfferLoaderBase {
 public:
  using OfferLoaderBase::OfferLoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
  Task<PopupSprites> LoadPopupSprites(CancellationToken token) override;
};

class DefaultSpecialOfferPopupLoader final : public ISpecialOfferPopupLoader, public OfferLoaderBase {
 public:
  using OfferLoaderBase::OfferLoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
  Task<PopupSprites> LoadPopupSprites(CancellationToken token) override;
};

class SpecialOfferButtonLoader final : public ISpecialOfferButtonLoader, public OfferLoaderBase {
 public:
  using OfferLoaderBase::OfferLoaderBase;

  Task<Ref<Template>> LoadButton(CancellationToken token) override;
  // Hides the base's LoadSprite that takes an asset, so this class goes through LoadPicture, where
  // that one is still visible.
  Task<Ref<Sprite>> LoadSprite(CancellationToken token) override;
};

/// Both variants' banners have one template, and differ in their picture.
template <const char* kPictureKey>
class SpecialOfferBannerLoader final : public ISpecialOfferBannerLoader, public OfferLoaderBase {
 public:
  using OfferLoaderBase::OfferLoaderBase;

  Task<Ref<Template>> LoadBanner(CancellationToken token) override {
    return LoadComponentFromAssetObject<PuzzleSpecialOfferBannerView>("PuzzleSpecialOffer/Banner", token);
  }
  // The key array becomes a std::string here, which the coroutine then owns.
  Task<Ref<Sprite>> LoadSprite(CancellationToken token) override { return LoadPicture(kPictureKey, token); }
};

using PuzzleSpecialOfferBannerLoader = SpecialOfferBannerLoader<SpecialOffersExternalAssetsKeys::BannerMain>;
using DefaultSpecialOfferBannerLoader = SpecialOfferBannerLoader<SpecialOffersExternalAssetsKeys::BannerDefault>;

}  // namespace offers
