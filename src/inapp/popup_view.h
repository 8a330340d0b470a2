#pragma once

#include "framework/popups/popup_view.h"
#include "inapp/prelude.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/ui.h"

namespace inapp {

/// Flags for the elements that a message shows. `CTA` is 0, so every message has that.
struct DynamicPopupType {
  static constexpr unsigned CTA = 0;
  static constexpr unsigned CloseButton = 1;
  static constexpr unsigned Text = 2;
};

/// Positions are offsets from the popup's centre. A size of 0 by 0 keeps the template's.
struct InAppMessagingDynamicPopupViewEntity {
  std::string Text;
  Vec2 TextPosition;
  Vec2 TextSize;
  Ref<Sprite> BackgroundSprite;  // placed as the template has it
  Ref<Sprite> CtaSprite;
  Vec2 CtaSpriteSize;
  Vec2 CtaSpritePosition;
  Ref<Sprite> CloseSprite;
  Vec2 CloseSpriteSize;
  Vec2 CloseSpritePosition;
  unsigned PopupType = DynamicPopupType::CTA;
};

/// The one popup of all messages, dressed and laid out by its data.
class InAppMessageDynamicPopupView final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;
  void OnClickHandler();

  void Fields(auto& field) {
    field("background", background);
    field("CtaButton", CtaButton);
    field("CloseButton", CloseButton);
    field("textLabel", textLabel);
  }

  void Operations(auto& operation) {
    PopupViewBase::Operations(operation);
    operation("OnClickHandler", &InAppMessageDynamicPopupView::OnClickHandler);
  }

  Event<> OnCtaClick;

 private:
  Handle<ui::Image> background;
  Handle<ui::Button> CtaButton;
  Handle<ui::Button> CloseButton;
  Handle<ui::Text> textLabel;
};

}  // namespace inapp
