/*
 * Turns taps, holds and vertical swipes into one event that says whether auto spin is wanted, and
 * keeps the button's look and the swipes in step with that mode.
 */
#include "slot/screen/spin_button_view.h"

namespace slot {

void SpinButtonView::OnCreated() {
  // The walk starts at this component's own node and goes up to the root, so swipe areas on
  // parents are found too; horizontal ones are left alone.
  for (Handle<Node> node = &GetNode(); node; node = node->GetParent()) {
    for (const auto& swipe : node->GetComponents<ui::Swipe>()) {
      if (swipe->GetAxis() == ui::Axis::Vertical) fingerSwipes.push_back(swipe);
    }
  }
  spinButton->onClicked.Subscribe(this, &SpinButtonView::HandleSpinButtonClick);
  spinButton->onHeld.Subscribe(this, &SpinButtonView::HandleAutoSpinButtonClick);
  SetSpinButtonView(isAutoSpins);
}

void SpinButtonView::SetIsAutoSpins(bool autoSpins) {
  isAutoSpins = autoSpins;
  SetSpinButtonView(autoSpins);
  EnableSwipes(!autoSpins);
}

void SpinButtonView::DisableInput(bool isDisable) {
  spinButton->SetInteractable(!isDisable);
  EnableSwipes(!isDisable);
}

void SpinButtonView::HandleSpinButtonClick() {
  // The mode is set before the event goes out, so a listener that asks `IsAutoSpins` sees the new
  // value.
  SetIsAutoSpins(false);
  SpinButtonPressed(false);
}

void SpinButtonView::HandleAutoSpinButtonClick() {
  SetIsAutoSpins(true);
  SpinButtonPressed(true);
}

void SpinButtonView::SetSpinButtonView(bool autoSpins) {
  spinButtonText->SetText(autoSpins ? "AUTO SPIN" : "SPIN");
  spinButtonHintText->SetText(autoSpins ? "TAP FOR CANCEL AUTO SPIN" : "HOLD FOR AUTO SPIN");
  spinButton->GetImage()->SetSprite(autoSpins ? autoSpinSprite : defaultSpinSprite);
}

void SpinButtonView::EnableSwipes(bool enable) {
  for (const auto& swipe : fingerSwipes) swipe->SetEnabled(enable);
}

}  // namespace slot
