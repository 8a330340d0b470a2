#pragma once

#include "platform/async/event.h"
#include "platform/input/pointer_handlers.h"
#include "platform/ui/image.h"

namespace platform::ui {

enum class ButtonState { Normal, Pressed, Disabled };

/// Raises `onClick` for a tap. It gives under the finger and is dimmed while it is not interactable; both only change
/// the picture, so its node's scale and its colours remain free for animations.
class Button : public PressHandler {
 public:
  Event<> onClick;

  /// False also below a `Group` that is not interactable.
  bool IsInteractable() const override;
  void SetInteractable(bool value);

  /// The one graphic that is tinted; without one, the whole subtree is.
  Handle<Graphic> GetTargetGraphic() const { return targetGraphic; }
  /// The target graphic if that is an image, else the image of the button's own node.
  Handle<Image> GetImage() const;

  ButtonState GetState() const { return state; }

  void OnPointerDown() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerUp() override;
  void OnPointerClick() override;

  void Modify(Appearance& appearance) const override;

  void Fields(auto& field) {
    field("onClick", onClick);
    field("interactable", interactable);
    field("targetGraphic", targetGraphic);
    field("pressedScale", pressedScale);
    field("pressedColor", pressedColor);
    field("disabledColor", disabledColor);
  }

 protected:
  /// A subclass that overrides these calls them too.
  void OnEnabled() override;
  void OnDisabled() override;

  /// Changes the look only.
  void ShowState(ButtonState newState, bool instantly = false);

 private:
  ButtonState RestingState() const { return interactable ? ButtonState::Normal : ButtonState::Disabled; }
  void ShowPressed();

  bool interactable = true;
  Handle<Graphic> targetGraphic;
  float pressedScale = 0.94f;
  Color pressedColor{0.88f, 0.88f, 0.88f};
  Color disabledColor{0.55f, 0.55f, 0.6f};

  ButtonState state = ButtonState::Normal;
  Transition<float> zoom{1};
  Transition<Color> tint{Color{}};
};

/// A button that flips between on and off, and shows one of two nodes for that.
class Toggle : public Button {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` if the value changes.
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);

  void OnPointerClick() override;

  void Fields(auto& field) {
    Button::Fields(field);
    field("onValueChanged", onValueChanged);
    field("isOn", isOn);
    field("onState", onState);
    field("offState", offState);
  }

 protected:
  void OnCreated() override { SetOnWithoutNotify(isOn); }

 private:
  bool isOn = false;
  Handle<Node> onState;
  Handle<Node> offState;
};

}  // namespace platform::ui
