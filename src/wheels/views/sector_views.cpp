/*
 * Looks up the colours of the sectors and applies text, colour and highlights to them.
 */
#include "wheels/views/sector_views.h"

#include <algorithm>

namespace wheels {

Color WheelOfFortuneSectorItemsViewConfig::GetColor(std::string_view colorName) const {
  // The match is exact, and the first of two equal names wins. An unknown name gets
  // `defaultColor`.
  const auto entry = std::ranges::find(itemColors, colorName, &SectorItemColorConfig::name);
  return entry != itemColors.end() ? entry->color : defaultColor;
}

void BaseSectorItemView::SetData(const std::string& text, Color color) {
  viewText->SetText(text);
  bg->SetColor(color);
}

void BaseSectorItemView::ShowWin() {
  // Later siblings are drawn on top. Only the order of nodes changes, not the sector's angle or
  // its index in the manager's list.
  GetNode().SetSiblingIndex(GetNode().GetParent()->GetChildren().size());
}

void RoyalWheelSectorItemView::SetSuperState(bool isSuper) {
  superPanel->SetActive(isSuper);
  viewText->SetColor(isSuper ? superTextColor : defaultTextColor);
}

}  // namespace wheels
