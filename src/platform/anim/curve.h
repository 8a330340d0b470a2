#pragma once

#include <functional>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/json/json.h"

namespace platform::anim {

/// A number as a function of time, given by keys. It is level before the first key and after the last.
///
/// In JSON it is a constant (`1`), values spread evenly over the length (`[0, 1, 0]`), or values by time, each with
/// an optional ease that leads to it (`{"0": 0, "0.3 OutBack": 1}`).
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // from the key before to this one
  };

  Curve() = default;
  /// The keys are in order of time.
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

  /// As a field, a curve runs from 0 to 1 in straight lines unless its keys say otherwise.
  static Curve ReadJson(const Json& json);
  static Curve Read(const Json& json, float length, Ease ease, const std::function<float(const Json&)>& readValue);
  Json WriteJson() const;

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Key> keys;
};

}  // namespace platform::anim
