/*
 * Loads the templates and pictures of the offer's popups and lobby button. Templates come from
 * fixed asset paths, while a picture's key is first looked up in the stored backend content and
 * the entry found is then loaded as a sprite. The variants' loaders only choose paths and keys;
 * the base class does the lookup and starts the loading of pictures.
 */
#include "offers/offer_loaders.h"

#include "platform/async/when_all.h"

namespace offers {

using Keys = SpecialOffersExternalAssetsKeys;

OfferLoaderBase::OfferLoaderBase(Ref<IAssetsProvider> assetsProvider,
                                 Ref<IAssetsProviderExternal> assetsProviderExternal,
                                 Ref<ISceneObjectHelper> sceneObjectHelper,
                                 Ref<ISessionStorage<ExternalContentDto>> storage)
    : SpriteLoaderBase(std::move(assetsProvider), std::move(assetsProviderExternal), std::move(sceneObjectHelper)),
      storage(std::move(storage)) {}

// Takes the key by value, since a reference parameter could dangle once the coroutine suspends.
Task<Ref<Sprite>> OfferLoaderBase::LoadPicture(std::string key, CancellationToken token) {
  co_return co_await LoadSprite(FindPicture(key), token);
}

Task<PopupSprites> OfferLoaderBase::LoadPictures(std::string background, std::string close, std::string buy,
                                                 CancellationToken token) {
  // All three are looked up before any load starts, so one missing key fails the call with nothing
  // under way.
  const ExternalAssetDto closeAsset = FindPicture(close);
  const ExternalAssetDto buyAsset = FindPicture(buy);
  const ExternalAssetDto backgroundAsset = FindPicture(background);
  // The tuple fills PopupSprites by position, so this order must match its members: background,
  // close, buy. All three have one type, so the compiler would not catch a swap.
  co_return std::make_from_tuple<PopupSprites>(
      co_await WhenAll(LoadSprite(backgroundAsset, token), LoadSprite(closeAsset, token), LoadSprite(buyAsset, token)));
}

ExternalAssetDto OfferLoaderBase::FindPicture(const std::string& key) const {
  const auto content = storage->DataOrEmpty();
  const ExternalAssetDto* asset = content->FindAsset(key);
  if (!asset) throw AssetError("The backend lists no external asset \"" + key + "\"");
  return *asset;
}

Task<Ref<Template>> PuzzleSpecialOfferPopupLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<SpecialOfferPopupView>("PuzzleSpecialOffer/PuzzleSpecialOfferMainPopup", token);
}

Task<PopupSprites> PuzzleSpecialOfferPopupLoader::LoadPopupSprites(CancellationToken token) {
  return LoadPictures(Keys::MainPopupBackground, Keys::MainPopupButtonClose, Keys::MainPopupButtonBuy, token);
}

// Uses the same view class as the puzzle variant, with another template.
Task<Ref<Template>> DefaultSpecialOfferPopupLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<SpecialOfferPopupView>("PuzzleSpecialOffer/PuzzleSpecialOfferAlternativePopup",
                                                             token);
}

Task<PopupSprites> DefaultSpecialOfferPopupLoader::LoadPopupSprites(CancellationToken token) {
  return LoadPictures(Keys::CompletePopupBackground, Keys::CompletePopupButtonClose, Keys::CompletePopupButtonBuy,
                      token);
}

Task<Ref<Template>> SpecialOfferButtonLoader::LoadButton(CancellationToken token) {
  return LoadComponentFromAssetObject<PuzzleSpecialOfferButtonView>("PuzzleSpecialOffer/LobbyButton", token);
}

Task<Ref<Sprite>> SpecialOfferButtonLoader::LoadSprite(CancellationToken token) {
  return LoadPicture(Keys::ButtonAssetKey, token);
}

}  // namespace offers
