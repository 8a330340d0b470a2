#pragma once

#include "framework/ui/buttons.h"
#include "platform/ui/swipe.h"
#include "platform/ui/text.h"
#include "slot/prelude.h"

namespace slot {

/// A tap, or a vertical swipe on its node or above it, asks for one spin; a hold asks for auto spin.
class SpinButtonView : public Component {
 public:
  Event<bool> SpinButtonPressed;  // true for a hold

  void Fields(auto& field) {
    field("autoSpinSprite", autoSpinSprite);
    field("defaultSpinSprite", defaultSpinSprite);
    field("spinButton", spinButton);
    field("spinButtonText", spinButtonText);
    field("spinButtonHintText", spinButtonHintText);
  }
  void Operations(auto& operation) { operation("HandleVerticalSwipe", &SpinButtonView::HandleSpinButtonClick); }

  bool IsAutoSpins() const { return isAutoSpins; }
  void SetIsAutoSpins(bool autoSpins);
  void DisableInput(bool isDisable);

 private:
  void OnCreated() override;

  void HandleSpinButtonClick();
  void HandleAutoSpinButtonClick();
  void SetSpinButtonView(bool autoSpins);
  void EnableSwipes(bool enable);

  Ref<Sprite> autoSpinSprite;
  Ref<Sprite> defaultSpinSprite;
  Handle<HoldingButton> spinButton;
  Handle<ui::Text> spinButtonText;
  Handle<ui::Text> spinButtonHintText;

  std::vector<Handle<ui::Swipe>> fingerSwipes;
  bool isAutoSpins = false;
};

}  // namespace slot
