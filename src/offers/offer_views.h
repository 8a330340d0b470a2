/*
 * Shows the offer as a popup with coins and a buy button, and as lobby entrances made of one
 * picture. The popup gets its text and sprites ready-made in a SpecialOfferPopupEntity, and
 * reports a buy tap through OnBuyClick without knowing the product. An entrance's picture can be
 * replaced later through SetSprite.
 */
#pragma once

#include "core/controllers/entrance.h"
#include "framework/popups/popup_view.h"
#include "offers/prelude.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/ui.h"

namespace offers {

struct SpecialOfferPopupEntity {
  // The loader fills these by position, so reordering the members would swap pictures without a
  // compile error.
  struct PopupSprites {
    Ref<Sprite> PopupBackgroundSprite;
    Ref<Sprite> CloseButtonSprite;
    Ref<Sprite> BuyButtonSprite;
  };

  std::string winAmountText;
  PopupSprites sprites;
};

using PopupSprites = SpecialOfferPopupEntity::PopupSprites;

/// The offer's coins, on pictures that the backend supplies. The template binds its close button to `Hide`.
class SpecialOfferPopupView final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;
  void SetSprites(const PopupSprites& sprites);

  void Fields(auto& field) {
    field("winAmountText", winAmountText);
    field("buyButton", buyButton);
    field("backgroundImage", backgroundImage);
    field("closeButtonImage", closeButtonImage);
    field("buyButtonImage", buyButtonImage);
  }

  Event<> OnBuyClick;

 private:
  void OnCreated() override;

  Handle<ui::Text> winAmountText;
  Handle<ui::Button> buyButton;
  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> closeButtonImage;
  Handle<ui::Image> buyButtonImage;
};

/// A picture in the lobby that opens the offer.
class OfferEntranceView : public EntranceView {
 public:
  void SetSprite(Ref<Sprite> sprite) { image->SetSprite(std::move(sprite)); }

  void Fields(auto& field) { field("image", image); }

 private:
  Handle<ui::Image> image;
};

// Empty, but a type of its own, so that the loaders can ask for the button's and the banner's
// component separately.
class PuzzleSpecialOfferButtonView final : public OfferEntranceView {};
class PuzzleSpecialOfferBannerView final : public OfferEntranceView {};

}  // namespace offers
