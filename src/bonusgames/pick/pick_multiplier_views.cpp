/*
 * Plays the reveal of a pick whose items hide multipliers. The picked item opens on the picture of
 * its multiplier; after a pause the other items open on the rows that are left, in random order.
 * Both steps share the item list and the sprite table, and the first one shrinks them, so a view
 * can play one reveal.
 */
#include "bonusgames/pick/pick_multiplier_views.h"

#include <algorithm>

#include "framework/utilities/list_helper.h"
#include "platform/text/format.h"

namespace bonusgames {

void PickableMultiplierItemViewComponent::SetWinSprite(Ref<Sprite> picture) {
  ShowPicture(winImage, std::move(picture));
  AnimateWinItem();
}

void PickableMultiplierItemViewComponent::SetPossibleSprite(Ref<Sprite> picture) {
  ShowPicture(possibleWinImage, std::move(picture));
  AnimateWinItem();
}

void PickableMultiplierItemViewComponent::AnimateWinItem() {
  if (skeletonGraphic) skeletonGraphic->SetAnimation(0, animationName, false);
}

void PickMultiplierBonusGameView::Inject(Ref<IRandom> chance, Ref<IAppDebugProvider> debug) {
  random = std::move(chance);
  appDebugProvider = std::move(debug);
}

// A popup that carries no entity of this type empties the text.
void PickMultiplierBonusGameView::SetData(const PopupEntityBase& popup) {
  const auto entity = ViewEntityOf<PickMultiplierBonusGameViewEntity>(popup);
  currentWinText->SetText(entity ? entity->winAmountText : "");
}

Task<> PickMultiplierBonusGameView::SetWinData(uint64_t multiplier, int index) {
  for (const auto& item : pickableItemViewComponents) item->HideHover();
  OpenPickedItem(multiplier, index);
  co_await Delay(delayBeforeOpenAll);
  OpenOtherItems();
  co_await Delay(delayBeforeWinPopup);
}

void PickMultiplierBonusGameView::OpenPickedItem(uint64_t multiplier, int index) {
  auto& items = pickableItemViewComponents;
  const auto row = std::ranges::find(winSprites, multiplier, &MultiplierSpriteData::multiplier);
  const bool hasRow = row != winSprites.end();
  const bool hasItem = index >= 0 && index < std::ssize(items);
  if (hasRow && hasItem) {
    items[index]->SetWinSprite(row->sprite);
  } else {
    appDebugProvider->LogError(Format("The bonus game cannot show the multiplier {0} on item {1}", multiplier, index));
  }
  // Each is removed even if the other was not found, so the picked item cannot open again as a
  // missed one. With rows 2, 5, 10 and a win of 5 on item 1, items 0 and 2 are left for 2 and 10.
  if (hasRow) winSprites.erase(row);
  if (hasItem) items.erase(items.begin() + index);
}

void PickMultiplierBonusGameView::OpenOtherItems() {
  ListHelper::Shuffle(winSprites, *random);
  // With more rows than items, the shuffle also decides which rows are not shown.
  for (size_t i = 0; i < std::min(pickableItemViewComponents.size(), winSprites.size()); ++i) {
    pickableItemViewComponents[i]->SetPossibleSprite(winSprites[i].sprite);
  }
}

void PickMultiplierBonusWinView::SetWinData(std::string amountText, std::string multiplierText) {
  winLabel->SetText(std::move(amountText));
  multiplierLabel->SetText(std::move(multiplierText));
}

}  // namespace bonusgames
