/*
 * Turns pointer events into a pressed, normal or disabled look and into click events. ShowState
 * sets the targets of two transitions, and Modify blends their present values into the appearance.
 * Toggle adds a stored value on top of the click.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas.h"

namespace platform::ui {
namespace {

constexpr float kTransitionSeconds = 0.08f;

}  // namespace

bool Button::IsInteractable() const {
  return interactable && Group::AllowsInput(GetNode());
}

void Button::SetInteractable(bool value) {
  // The new value is stored before RestingState reads it. Setting the same value again does not
  // restart the transition.
  if (std::exchange(interactable, value) != value) ShowState(RestingState(), !IsActiveAndEnabled());
}

Handle<Image> Button::GetImage() const {
  const Handle<Image> target = targetGraphic.As<Image>();
  return target ? target : GetNode().GetComponent<Image>();
}

void Button::OnPointerDown() {
  ShowPressed();
}

void Button::OnPointerEnter() {
  ShowPressed();
}

void Button::OnPointerExit() {
  ShowState(RestingState());
}

void Button::OnPointerUp() {
  ShowState(RestingState());
}

void Button::OnPointerClick() {
  // Checked again here, since the button may have been locked after the press began.
  if (IsInteractable()) onClick();
}

void Button::OnEnabled() {
  ShowState(RestingState(), true);
}

void Button::OnDisabled() {
  // A button disabled in mid-press must not come back looking pressed.
  ShowState(RestingState(), true);
}

void Button::ShowPressed() {
  if (IsInteractable()) ShowState(ButtonState::Pressed);
}

void Button::ShowState(ButtonState newState, bool instantly) {
  state = newState;
  const float seconds = instantly ? 0 : kTransitionSeconds;
  const bool isPressed = state == ButtonState::Pressed;
  const Color color = isPressed ? pressedColor : state == ButtonState::Disabled ? disabledColor : Color{};
  zoom.MoveTo(isPressed ? pressedScale : 1, seconds);
  // The colour goes to one place only; with a target graphic, `tint` keeps its initial value.
  if (targetGraphic) {
    targetGraphic->CrossFadeColor(color, seconds);
  } else {
    tint.MoveTo(color, seconds);
  }
}

void Button::Modify(Appearance& appearance) const {
  appearance.tint = appearance.tint * tint.Get();
  const float factor = zoom.Get();
  // Keeps the centre in place while zooming: with zoom 1, a centre at x = 100 and a factor of
  // 0.94, the shift is 6, and 94 + 6 is 100 again. It needs the zoom from before the next line.
  appearance.shift += GetNode().GetWorldRect().Center() * (appearance.zoom * (1 - factor));
  appearance.zoom *= factor;
}

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  // Stored before the event, so listeners already read the new value from IsOn().
  SetOnWithoutNotify(value);
  onValueChanged(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
  isOn = value;
  if (onState) onState->SetActive(value);
  if (offState) offState->SetActive(!value);
}

void Toggle::OnPointerClick() {
  if (!IsInteractable()) return;
  SetOn(!isOn);
  // Raised after the flip, and even if a listener of onValueChanged has just locked the toggle.
  onClick();
}

}  // namespace platform::ui
