/*
 * Adds two press behaviours to the button, and a graphic that passes colour changes on to others.
 * `HoldingButton` starts `WatchPress` on pointer down; pointer up just clears `isHolding`, and the
 * watcher decides which event to raise.
 */
#include "framework/ui/buttons.h"

namespace framework {

void HoldingButton::OnPointerDown() {
  if (!IsInteractable()) return;
  Button::OnPointerDown();
  isHolding = true;
  // A watcher left from the previous press would see `isHolding` set again and go on counting.
  std::exchange(press, {}).Cancel();
  WatchPress(press.Token()).Detach();
}

void HoldingButton::OnPointerUp() {
  Button::OnPointerUp();
  isHolding = false;
  if (IsInteractable()) ShowState(ui::ButtonState::Normal, true);
}

void HoldingButton::OnDisabled() {
  Button::OnDisabled();
  press.Cancel();
}

Task<> HoldingButton::WatchPress(CancellationToken token) {
  Seconds holdingTime{};
  while (isHolding) {
    if (!co_await UnlessCancelled(EndOfFrame(token)) || !IsInteractable()) co_return;
    holdingTime += Seconds(Loop::Current().DeltaTime());
    // With a threshold of 1 second, 1.01 seconds end the loop as a hold without a release; a
    // release at 0.99 is a click.
    if (holdingTime > timeBeforeHoldAction) isHolding = false;
  }
  // A release in the very frame that reaches the threshold is a hold.
  if (timeBeforeHoldAction > holdingTime) {
    onClicked();
  } else {
    onHeld();
  }
}

void SingleClickButton::OnPointerClick() {
  if (!IsInteractable()) return;
  // Started before the event, so that the button already refuses taps while the handlers run.
  Rest().Detach();
  onClick();
}

Task<> SingleClickButton::Rest() {
  SetInteractable(false);
  co_await Delay(timeBeforeInteractable);
  SetInteractable(true);
  ShowState(ui::ButtonState::Normal, true);
}

Color MultiGraphics::GetColor() const {
  return graphics.empty() ? Color() : graphics.front()->GetColor();
}

void MultiGraphics::SetColor(Color color) {
  for (const auto& graphic : graphics) graphic->SetColor(color);
}

void MultiGraphics::CrossFadeColor(Color target, float duration, bool useAlpha, bool useRgb) {
  for (const auto& graphic : graphics) graphic->CrossFadeColor(target, duration, useAlpha, useRgb);
}

void MultiGraphics::CrossFadeAlpha(float alpha, float duration) {
  for (const auto& graphic : graphics) graphic->CrossFadeAlpha(alpha, duration);
}

}  // namespace framework
