/*
 * Opens the tapped item on a random picture, if the skin has one, and only then reports its index,
 * which happens either way.
 */
#include "bonusgames/pick/pick_views.h"

#include "framework/utilities/list_helper.h"

namespace bonusgames {

void PickableItemViewComponent::SetWinSprite(Ref<Sprite> picture) {
  ShowPicture(winImage, std::move(picture));
  HidePicture(itemImage);
  HidePicture(hoverImage);
}

void PickBonusGameView::Pick(PickableItemViewComponent& item) {
  if (!winSprites.empty()) item.SetWinSprite(ListHelper::Random(winSprites, *random));
  OnItemPicked(item.Index());
}

}  // namespace bonusgames
