#pragma once

#include "platform/render/visual.h"
#include "platform/ui/transition.h"

namespace platform::ui {

/// What draws in a canvas. Besides its colour it has a second one to multiply with, which buttons cross-fade.
class Graphic : public Drawable {
 public:
  bool BlocksTaps() const { return blocksTaps; }
  void SetBlocksTaps(bool value) { blocksTaps = value; }

  /// Fades over `duration` seconds of game time, in the channels named.
  virtual void CrossFadeColor(Color target, float duration, bool useAlpha = true, bool useRgb = true);
  virtual void CrossFadeAlpha(float alpha, float duration);
  Color GetCrossFade() const { return crossFade.Get(); }

  /// For layouts: the width with no limit set, and the height at the present width.
  virtual Vec2 GetPreferredSize() const { return {}; }

  bool Place(Appearance& appearance) const override { return appearance.inCanvas; }
  TapRole GetTapRole() const override { return blocksTaps ? TapRole::Blocks : TapRole::Ignores; }

  void Fields(auto& field) {
    Drawable::Fields(field);
    field("blocksTaps", blocksTaps);
  }

 private:
  bool blocksTaps = false;
  Transition<Color> crossFade{Color{}};
};

}  // namespace platform::ui
