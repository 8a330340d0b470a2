#include "shop/shop_loader.h"

namespace shop {

Task<PaymentItemViews> PaymentViewLoader::LoadItems(size_t count, CancellationToken token) {
  const Ref<Template> source = co_await LoadAsset<Template>("PaymentModule/PaymentPopupItemTemplate", token);
  PaymentItemViews items;
  while (source && items.size() < count) {
    const Handle<Node> item = createdItems.emplace_back(sceneObjectHelper->InstantiateTemplate(source));
    items.push_back(item->GetComponent<PaymentPopupItemView>());
  }
  co_return items;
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

Task<Ref<Template>> PaymentViewLoader::LoadSuccessPaymentPopup(CancellationToken token) {
  return LoadComponentFromAssetObject<PaymentSuccessPurchasePopup>("PaymentModule/PaymentSuccessPopupTemplate", token);
}

Task<Ref<Template>> PaymentViewLoader::LoadButton(CancellationToken token) {
  return LoadComponentFromAssetObject<PaymentButtonView>("PaymentModule/PaymentLobbyButton", token);
}

Task<Ref<Template>> PaymentViewLoader::LoadBanner(CancellationToken token) {
  return LoadComponentFromAssetObject<PaymentButtonView>("PaymentModule/PaymentLobbyBanner", token);
}

void PaymentViewLoader::Dispose() {
  for (const Handle<Node>& item : std::exchange(createdItems, {})) {
    if (item) item->Destroy();
  }
  LoaderBase::Dispose();
}

}  // namespace shop
