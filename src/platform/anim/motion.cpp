/*
 * Plays one clip on the component's node. `Play` sets the first pose at once, `OnAnimate` spends
 * the delay and then moves the playhead and the rig together, and `Stop` gives the rest pose back.
 * An empty playhead means that nothing plays, while one that is over leaves the last pose
 * standing.
 */
#include "platform/anim/motion.h"

#include <algorithm>
#include <map>

namespace platform::anim {
namespace {

constexpr std::string_view kReadyMadeClips = R"({
  "pulse":     {"length": 1.2, "loop": true, "scale": [1, 1.08, 1]},
  "spin":      {"length": 12, "loop": true, "rotation Linear": [0, -360]},
  "bob":       {"length": 2, "loop": true, "y": [-6, 6, -6]},
  "sway":      {"length": 2.4, "loop": true, "rotation": [-5, 5, -5]},
  "twinkle":   {"length": 1.6, "loop": true, "opacity": [0, 1, 0], "scale": [0.4, 1, 0.4], "rotation Linear": [0, -90]},
  "glow":      {"length": 1.6, "loop": true, "opacity": [0.45, 1, 0.45]},
  "spring-in": {"length": 0.35, "scale OutBack": [0.5, 1], "opacity": {"0": 0, "0.15": 1}},
  "fade-in":   {"length": 0.25, "opacity OutQuad": [0, 1]},
  "punch":     {"length": 0.3, "scale": [1, 1.18, 0.96, 1]}
})";

}  // namespace

Ref<const Clip> Motion::ClipConverter::ReadJson(const Json& json) {
  if (json.IsObject()) return FromJson<Ref<const Clip>>(json);

  // Parsed once, when a clip is first asked for by name.
  static const auto kClips = FromJson<std::map<std::string, Ref<const Clip>>>(Json::Parse(kReadyMadeClips));
  if (const auto found = kClips.find(json.AsString()); found != kClips.end()) return found->second;
  std::string names;
  for (const auto& named : kClips) names += named.first + ", ";
  throw json.Expected(names + "or a clip");
}

void Motion::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  playhead.emplace();
  delayLeft = delay;
  rig.Pose(GetNode(), *clip, 0, amount);
}

void Motion::Stop() {
  playhead.reset();
  rig.Rest();
}

void Motion::OnEnabled() {
  if (playOnEnable) Play();
}

void Motion::OnAnimate(float deltaTime) {
  if (!playhead || playhead->IsOver()) return;
  // What a frame has left after the delay goes to the clip: with 0.1 of delay left, a frame of
  // 0.25 plays 0.15.
  const float waited = std::min(delayLeft, deltaTime);
  delayLeft -= waited;

  // A clip of 0.3 stretched to a length of 0.6 runs at speed 0.5. The delay is not stretched.
  const float speed = length > 0 ? clip->length / length : 1;
  const bool ended = playhead->Advance(*clip, (deltaTime - waited) * speed, clip->loop).end && !clip->loop;
  rig.Pose(GetNode(), *clip, playhead->GetTime(), amount);
  // Comes last, because a handler may call `Play` or `Stop`.
  if (ended) onComplete();
}

}  // namespace platform::anim
