/*
 * Turns the JSON forms of a curve into one list of keys in order of time, and eases between the
 * two keys around a given time. `Read` leaves the values to its caller's function, so a clip can
 * take a single number out of a vector or a color.
 */
#include "platform/anim/curve.h"

#include <algorithm>

#include "platform/json/fields.h"
#include "platform/math/vec2.h"

namespace platform::anim {

Curve Curve::ReadJson(const Json& json) {
  return json.IsNull() ? Curve() : Read(json, 1, Ease::Linear, FromJson<float>);
}

Curve Curve::Read(const Json& json, float length, Ease ease, const std::function<float(const Json&)>& readValue) {
  std::vector<Key> keys;
  if (json.IsArray()) {
    // At least 1, so that a single value does not divide 0 by 0. Three values over a length of 2
    // land on 0, 1 and 2.
    const float gaps = std::max(static_cast<float>(json.Size()) - 1, 1.0f);
    for (const Json& value : json.Items()) {
      keys.push_back({length * (static_cast<float>(keys.size()) / gaps), readValue(value), ease});
    }
  } else if (json.IsObject()) {
    for (const auto& [name, value] : json.Members()) {
      const size_t space = name.find(' ');
      const float time = FromJson<float>(name.substr(0, space));
      // Equal times are allowed and make a jump, since `Evaluate` goes on from the later of the
      // two keys.
      if (!keys.empty() && time < keys.back().time) throw JsonError("the keys must be in order of time").Within(name);
      keys.push_back({time, readValue(value), space == name.npos ? ease : FromJson<Ease>(name.substr(space + 1))});
    }
  } else {
    keys.push_back({0, readValue(json), ease});
  }
  if (keys.empty()) throw json.Expected("at least one key");
  return Curve(std::move(keys));
}

Json Curve::WriteJson() const {
  Json json;
  for (const Key& key : keys) json.Set(Json(key.time).ToText() + " " + std::string(EnumName(key.ease)), key.value);
  return json;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly after `time`, so the key before it is at or before `time` and the
  // division below is never by 0.
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return time < key.time; });
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace platform::anim
