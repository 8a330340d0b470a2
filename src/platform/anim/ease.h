#pragma once

namespace platform::anim {

/// How a change is spread over its time. `In` starts slowly, `Out` ends slowly; `Back` and `Elastic` overshoot.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
  Step,  // jumps at the very end
};

/// The progress at the fraction `t` of the time: exactly 0 up to the start, and exactly 1 from the end on.
float Eased(Ease ease, float t);

}  // namespace platform::anim
