#pragma once

#include "framework/prelude.h"
#include "platform/ui/button.h"

namespace framework {

/// Tells a tap from a long press. A press raises one of its two events, or neither if the button is disabled or stops
/// being interactable meanwhile.
class HoldingButton : public ui::Button {
 public:
  /// At the end of the frame in which a short press ends.
  Event<> onClicked;
  /// As soon as the press has lasted long enough, with the finger still down.
  Event<> onHeld;

  void Fields(auto& field) {
    Button::Fields(field);
    field("timeBeforeHoldAction", timeBeforeHoldAction);
    field("onClicked", onClicked);
    field("onHeld", onHeld);
  }

  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  void OnDisabled() override;

  Task<> WatchPress(CancellationToken token);

  Seconds timeBeforeHoldAction = 1s;
  bool isHolding = false;
  CancellationSource press;
};

/// Refuses further taps for a moment after each one.
class SingleClickButton : public ui::Button {
 public:
  void Fields(auto& field) {
    Button::Fields(field);
    field("timeBeforeInteractable", timeBeforeInteractable);
  }

  void OnPointerClick() override;

 private:
  Task<> Rest();

  Seconds timeBeforeInteractable = 500ms;
};

/// A button's target graphic that passes colours and fades on to several graphics, and draws nothing itself.
class MultiGraphics : public ui::Graphic {
 public:
  void Fields(auto& field) { field("graphics", graphics); }

  /// That of the first graphic; white without one.
  Color GetColor() const override;
  void SetColor(Color color) override;
  void CrossFadeColor(Color target, float duration, bool useAlpha = true, bool useRgb = true) override;
  void CrossFadeAlpha(float alpha, float duration) override;

 private:
  void OnCreated() override { SetEnabled(false); }

  std::vector<Handle<ui::Graphic>> graphics;
};

}  // namespace framework
