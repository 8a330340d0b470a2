#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/assets/asset.h"

namespace platform::anim {

/// Named clips, each a state, and the transitions between them. There is at least one state; the first is the start.
class AnimatorController : public Asset {
 public:
  struct Transition {
    enum class Test { Always, IsOn, IsOff, Equals };

    /// `value` is none for a parameter that is not set, which is off and equals nothing.
    bool Accepts(std::optional<int> value) const;

    Test test = Test::Always;
    std::string parameter;
    int wanted = 0;
    size_t target = 0;
  };

  struct State {
    std::string name;
    Clip clip;
    std::vector<Transition> transitions;
    std::vector<Transition> endTransitions;  // only at the clip's end
  };

  /// From `{"clips": {...}, "on": {...}}`; see docs/content.md. Throws `JsonError`.
  explicit AnimatorController(const Json& json);

  const std::vector<State>& GetStates() const { return states; }
  const std::vector<Transition>& GetAnyStateTransitions() const { return anyStateTransitions; }
  std::optional<size_t> FindState(std::string_view name) const;

 private:
  void ReadState(Json json, State& state) const;
  std::vector<Transition> ReadTransitions(const Json* json) const;
  size_t ReadTarget(const Json& name) const;

  std::vector<State> states;
  std::vector<Transition> anyStateTransitions;
};

}  // namespace platform::anim

/// A field gives a controller by its key, or writes it out in place.
template <>
struct platform::JsonCodec<platform::Ref<platform::anim::AnimatorController>> {
  static void Read(const Json& json, Ref<anim::AnimatorController>& controller, JsonContext& context);
};
