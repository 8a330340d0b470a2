/*
 * Announces the end of a game popup and switches its optional pictures on and off.
 */
#include "bonusgames/bonus_game_view.h"

namespace bonusgames {

void BonusGameViewBase::Hide() {
  // The check keeps a popup that is already hidden from raising the event again.
  if (!IsHidden()) onHideEvent();
  PopupViewBase::Hide();
}

void ShowPicture(const Handle<ui::Image>& image, Ref<Sprite> picture) {
  if (!image) return;
  image->SetSprite(std::move(picture));
  // The native size comes from the sprite, so the sprite is set first.
  image->SetNativeSize();
  image->GetNode().SetActive(true);
}

void HidePicture(const Handle<ui::Image>& image) {
  if (image) image->GetNode().SetActive(false);
}

}  // namespace bonusgames
