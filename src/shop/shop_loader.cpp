/*
 * Maps each shop asset to its path under PaymentModule and to the type expected there. The work
 * itself is left to shared loading helpers, which receive the caller's token unchanged.
 */
#include "shop/shop_loader.h"

namespace shop {

Task<PaymentItemViews> PaymentViewLoader::LoadItems(size_t count, CancellationToken token) {
  return CreateItems<PaymentPopupItemView>("PaymentModule/PaymentPopupItemTemplate", count, token);
}

Task<Ref<Template>> PaymentViewLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<ShopPopupView>("PaymentModule/PaymentPopupTemplate", token);
}

Task<Ref<PaymentItemsViewConfig>> PaymentViewLoader::LoadItemsConfig(CancellationToken token) {
  return LoadAsset<PaymentItemsViewConfig>("PaymentModule/ItemsViewConfig", token);
}

Task<Ref<SoundConfig>> PaymentViewLoader::LoadSoundConfig(CancellationToken token) {
  return LoadAsset<SoundConfig>("PaymentModule/SoundConfig", token);
}

// The component type named here must match the view that the success popup's controller opens from
// this template.
Task<Ref<Template>> PaymentViewLoader::LoadSuccessPaymentPopup(CancellationToken token) {
  return LoadComponentFromAssetObject<PaymentSuccessPurchasePopup>("PaymentModule/PaymentSuccessPopupTemplate", token);
}

Task<Ref<Template>> PaymentViewLoader::LoadButton(CancellationToken token) {
  return LoadComponentFromAssetObject<PaymentButtonView>("PaymentModule/PaymentLobbyButton", token);
}

// Shares its view type with the lobby button, because both templates go through the same
// CreateEntrance<PaymentButtonView> call. Only the asset differs.
Task<Ref<Template>> PaymentViewLoader::LoadBanner(CancellationToken token) {
  return LoadComponentFromAssetObject<PaymentButtonView>("PaymentModule/PaymentLobbyBanner", token);
}

}  // namespace shop
