/*
 * Dresses the popup's fixed elements with the pictures, text and places of one message, and
 * reports taps through OnCtaClick.
 */
#include "inapp/popup_view.h"

namespace inapp {
namespace {

void Place(const Component& element, Vec2 position, Vec2 size) {
  element.GetNode().SetPosition(position);
  // Only 0 by 0 keeps the template's size; 0 by 40 would be applied, with a width of 0.
  if (size != Vec2()) element.GetNode().SetSize(size);
}

}  // namespace

void InAppMessageDynamicPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<InAppMessagingDynamicPopupViewEntity>();
  CloseButton->GetNode().SetActive((data.PopupType & DynamicPopupType::CloseButton) != 0);
  CloseButton->GetImage()->SetSprite(data.CloseSprite);
  Place(*CloseButton, data.CloseSpritePosition, data.CloseSpriteSize);
  CtaButton->GetImage()->SetSprite(data.CtaSprite);
  Place(*CtaButton, data.CtaSpritePosition, data.CtaSpriteSize);
  textLabel->GetNode().SetActive((data.PopupType & DynamicPopupType::Text) != 0);
  textLabel->SetText(data.Text);
  Place(*textLabel, data.TextPosition, data.TextSize);
  background->SetSprite(data.BackgroundSprite);
}

void InAppMessageDynamicPopupView::OnClickHandler() {
  // The click action hides the popup, so a second tap cannot run it again.
  if (!IsHidden()) OnCtaClick();
}

}  // namespace inapp
