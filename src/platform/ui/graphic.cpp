/*
 * Starts colour fades; a channel left out keeps the target of the fade under way, not its present
 * value.
 */
#include "platform/ui/graphic.h"

namespace platform::ui {

void Graphic::CrossFadeColor(Color target, float duration, bool useAlpha, bool useRgb) {
  const Color kept = crossFade.GetTarget();
  crossFade.MoveTo((useRgb ? target : kept).WithAlpha(useAlpha ? target.a : kept.a), duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
  // The qualified call bypasses overrides of CrossFadeColor.
  Graphic::CrossFadeColor({.a = alpha}, duration, true, false);
}

}  // namespace platform::ui
