/*
 * Builds a state machine from JSON and answers lookups on it. The constructor first collects the
 * clip names as states, then reads each state's clip and transitions, and last the transitions
 * that apply from any state. Targets are resolved from names to indexes while reading, so a
 * controller that was built has no dangling target.
 */
#include "platform/anim/animator_controller.h"

namespace platform::anim {

bool AnimatorController::Transition::Accepts(std::optional<int> value) const {
  switch (test) {
    case Test::IsOn:
      return value.value_or(0) != 0;
    case Test::IsOff:
      return value.value_or(0) == 0;
    case Test::Equals:
      // An unset parameter equals nothing, not even 0: "stage=0" fails until stage is set, while
      // "!stage" already holds.
      return value == wanted;
    case Test::Always:
      break;
  }
  return true;
}

AnimatorController::AnimatorController(const Json& json) {
  for (const JsonMember& member : json.Members()) {
    if (member.key != "clips" && member.key != "on")
      throw JsonError("an animator has \"clips\" and \"on\"", member.key);
  }
  const Json& clips = json["clips"];
  // All names go in before any state is read, so a transition can point to a clip that comes
  // later.
  for (const JsonMember& clip : clips.Members()) states.push_back({.name = clip.key});
  if (states.empty()) throw clips.Expected("at least one clip");

  for (State& state : states) {
    try {
      ReadState(clips[state.name], state);
    } catch (const JsonError& error) {
      // The path is added from the inside out, so an error in the clip "idle" is reported under
      // "clips", then "idle".
      throw error.Within(state.name).Within("clips");
    }
  }
  anyStateTransitions = ReadTransitions(json.Find("on"));
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
  for (size_t index = 0; index < states.size(); ++index) {
    if (states[index].name == name) return index;
  }
  return std::nullopt;
}

// Takes the JSON by value because it removes the transition keys, leaving only the clip's own
// members for Clip::ReadJson.
void AnimatorController::ReadState(Json json, State& state) const {
  state.transitions = ReadTransitions(json.Find("on"));
  state.endTransitions = ReadTransitions(json.Find("onEnd"));
  // Has no condition and is added after the "onEnd" entries, so it is the fallback when none of
  // them accepts.
  if (const Json* next = json.Find("next")) state.endTransitions.push_back({.target = ReadTarget(*next)});
  for (const char* key : {"on", "onEnd", "next"}) json.Remove(key);
  state.clip = Clip::ReadJson(json);
}

std::vector<AnimatorController::Transition> AnimatorController::ReadTransitions(const Json* json) const {
  std::vector<Transition> transitions;
  if (!json) return transitions;
  for (const auto& [condition, targetName] : json->Members()) {
    using enum Transition::Test;
    const size_t target = ReadTarget(targetName);
    // "stage=2" tests that stage equals 2, "!open" that open is off, and "open" that it is on. The
    // order of the entries matters, as the animator takes the first that accepts.
    if (const size_t sign = condition.find('='); sign != condition.npos) {
      transitions.push_back({Equals, condition.substr(0, sign), FromJson<int>(condition.substr(sign + 1)), target});
    } else if (condition.starts_with('!')) {
      transitions.push_back({.test = IsOff, .parameter = condition.substr(1), .target = target});
    } else {
      transitions.push_back({.test = IsOn, .parameter = condition, .target = target});
    }
  }
  return transitions;
}

size_t AnimatorController::ReadTarget(const Json& name) const {
  const auto target = FindState(name.AsString());
  if (!target) throw JsonError("there is no clip \"" + name.AsString() + "\" to go to");
  return *target;
}

}  // namespace platform::anim

namespace platform {

void JsonCodec<Ref<anim::AnimatorController>>::Read(const Json& json, Ref<anim::AnimatorController>& controller,
                                                    JsonContext& context) {
  // An object written in place makes a new controller for this field alone; anything else is read
  // as a reference to an asset.
  controller = json.IsObject() ? Make<anim::AnimatorController>(json)
                               : AssetAs<anim::AnimatorController>(detail::ReadAssetReference(json, context));
}

}  // namespace platform
