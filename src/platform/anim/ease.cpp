/*
 * Computes eased progress from a fraction of time. `Eased` settles both ends itself, then calls
 * the family's shape directly for an `In` ease or through `Out` or `InOut` for the others. The
 * shapes therefore only ever see fractions between the ends.
 */
#include "platform/anim/ease.h"

#include <cmath>
#include <numbers>

namespace platform::anim {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its accelerating form; the other two forms mirror it.
using Shape = float (*)(float);

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Swings a tenth of the way past the end.
  // Below 0 until `t` is about 0.63: at 0.5 it gives about -0.088, which `Out` turns into 1.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  // A wave with a period of 0.3 whose height doubles with every tenth of the time. It is 1 at the
  // end but not quite 0 at the start, which `Eased` covers.
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
}

float Bounce(float t) {
  // Time runs backwards here, over arcs that end at 1, 2, 2.5 and 2.75. Each height is the square
  // of half the arc's full width, so neighbouring arcs meet at 0.
  const float fall = (1 - t) * 2.75f;
  const auto arc = [fall](float centre, float height) { return height - (fall - centre) * (fall - centre); };
  if (fall < 1) return arc(0, 1);
  if (fall < 2) return arc(1.5f, 1 / 4.f);
  if (fall < 2.5f) return arc(2.25f, 1 / 16.f);
  return arc(2.625f, 1 / 64.f);
}

float Out(Shape shape, float t) {
  return 1 - shape(1 - t);
}
float InOut(Shape shape, float t) {
  // Each half is the shape at half size, and they meet at 0.5. `Quad` at 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
    case Ease::OutElastic:
      return Out(Elastic, t);
    case Ease::OutBounce:
      return Out(Bounce, t);
    case Ease::Step:
      // The jump to 1 is made by the check for the end above.
      return 0;
  }
  return t;
}

}  // namespace platform::anim
