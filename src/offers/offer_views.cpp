/*
 * Fills the offer popup with its pictures and coin text, and passes on taps on the buy button
 * while the popup is not hidden.
 */
#include "offers/offer_views.h"

namespace offers {

void SpecialOfferPopupView::OnCreated() {
  buyButton->onClick.Subscribe(this, [this] {
    if (!IsHidden()) OnBuyClick();  // a hidden popup takes taps until the frame ends
  });
}

void SpecialOfferPopupView::SetData(const PopupEntityBase& entity) {
  const auto& offer = entity.DataAs<SpecialOfferPopupEntity>();
  SetSprites(offer.sprites);
  winAmountText->SetText(offer.winAmountText);
}

void SpecialOfferPopupView::SetSprites(const PopupSprites& sprites) {
  backgroundImage->SetSprite(sprites.PopupBackgroundSprite);
  closeButtonImage->SetSprite(sprites.CloseButtonSprite);
  buyButtonImage->SetSprite(sprites.BuyButtonSprite);
  // Follows the new sprite, so that the background takes that picture's size.
  backgroundImage->SetNativeSize();
}

}  // namespace offers
