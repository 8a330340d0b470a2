/*
 * Puts prepared data on the shop's widgets and turns clicks into events. Items and popup receive
 * ready-made texts from the controllers and make no purchase or request themselves. Buying and
 * collecting are reported through onBuyClick and OnCollectButtonClick, while the back and confirm
 * buttons hide their popup directly.
 */
#include "shop/shop_views.h"

#include <algorithm>

namespace shop {

Ref<Sprite> PaymentItemsViewConfig::GetSprite(std::string_view id) const {
  // If an id occurs twice, the first entry wins.
  const auto found = std::ranges::find(items, id, &PaymentItemViewConfig::Id);
  return found == items.end() ? nullptr : found->Sprite;
}

void PaymentPopupItemView::OnCreated() {
  // Reads `entity` at the time of the click, so the event carries the data set last.
  for (const auto& button : buyButtons) button->onClick.Subscribe(this, [this] { onBuyClick(entity); });
}

void PaymentPopupItemView::SetData(PaymentItemViewEntity newEntity, Ref<Sprite> iconSprite) {
  entity = std::move(newEntity);
  price->SetText(entity.Price);
  newPrize->SetText(entity.Prize);
  oldPrize->SetText(entity.OldPrize);
  oldPrize->GetNode().SetActive(entity.data.OldPrize != 0);
  // Must precede the next line, which moves the sprite away.
  icon->GetNode().SetActive(iconSprite != nullptr);
  icon->SetSprite(std::move(iconSprite));

  const auto panel = std::ranges::find(panels, entity.data.CurrentType, &Panel::Type);
  // Only switches a panel on; a type without a panel changes nothing.
  if (panel != panels.end()) panel->Object->SetActive(true);
  for (const Handle<Node>& reward : entity.ExternalRewards) {
    if (reward) reward->SetParent(externalRewardsContainer);
  }
}

void ShopPopupView::OnCreated() {
  backButton->onClick.Subscribe(this, &ShopPopupView::Hide);
  collectDailyCoinsButton->onClick.Subscribe(this, [this] { OnCollectButtonClick(); });
}

void ShopPopupView::SetData(const PopupEntityBase& entity) {
  const auto& shop = entity.DataAs<ShopPopupViewEntity>();
  for (const Handle<Node>& item : shop.ItemTransforms) item->SetParent(itemsParent);
  collectDailyCoinsText->SetText(shop.ShopDailyRewardDto.Prize->AmountText());
  // The flag means "already collected", hence the negation: an available bonus shows the button
  // and hides the claimed panel.
  SetCollectInfo(!shop.ShopDailyRewardDto.IsAvailable);
  if (shop.ExternalBackground) background->SetSprite(shop.ExternalBackground);
}

void ShopPopupView::SetCollectInfo(bool isSuccess) {
  bonusClaimedPanel->SetActive(isSuccess);
  collectDailyCoinsButton->GetNode().SetActive(!isSuccess);
}

void ShopPopupView::OnSuccessCollectHandler() {
  onBonusCollected();
  SetCollectInfo(true);
}

void PaymentSuccessPurchasePopup::OnCreated() {
  confirmButton->onClick.Subscribe(this, &PaymentSuccessPurchasePopup::Hide);
}

void PaymentSuccessPurchasePopup::SetData(const PopupEntityBase& entity) {
  amountText->SetText(entity.DataAs<SuccessPaymentViewEntity>().Prize);
}

void PaymentSuccessPurchasePopup::Show() {
  // Fires before the base class shows the popup.
  onShownEvent();
  PopupViewBase::Show();
}

}  // namespace shop
