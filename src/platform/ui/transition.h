#pragma once

#include "platform/async/loop.h"
#include "platform/math/color.h"

namespace platform::ui {

/// A value on its way to a target. It is worked out from the game time when it is read, so it costs nothing a frame.
template <class T>
class Transition {
 public:
  explicit Transition(T value) : from(value), to(value) {}

  T Get() const {
    const double left = duration > 0 ? end - Loop::Current().Time() : 0;
    return left > 0 ? Lerp(to, from, static_cast<float>(left / duration)) : to;
  }
  T GetTarget() const { return to; }

  void MoveTo(T target, float seconds) {
    from = Get();
    to = target;
    duration = seconds;
    end = Loop::Current().Time() + seconds;
  }

 private:
  T from, to;
  float duration = 0;
  double end = 0;
};

}  // namespace platform::ui
