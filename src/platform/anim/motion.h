#pragma once

#include <optional>

#include "platform/anim/rig.h"
#include "platform/scene/component_fields.h"

namespace platform::anim {

/// Plays one clip on its node with no code: `"Motion": {"play": "pulse"}`. It starts whenever it is enabled.
class Motion : public Component {
 public:
  /// When a clip that does not loop has ended. Its last pose stays.
  Event<> onComplete;

  void Fields(auto& field) {
    field("play", clip, ClipConverter{});
    field("length", length);
    field("delay", delay);
    field("amount", amount);
    field("playOnEnable", playOnEnable);
    field("onComplete", onComplete);
  }

  void Operations(auto& operation) {
    operation("Play", &Motion::Play);
    operation("Stop", &Motion::Stop);
  }

  /// From the beginning.
  void Play();
  /// Undoes the pose.
  void Stop();

 private:
  /// The name of a ready-made clip, or a clip written out.
  struct ClipConverter {
    static Ref<const Clip> ReadJson(const Json& json);
  };

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnAnimate(float deltaTime) override;

  Ref<const Clip> clip;
  float length = 0;  // stretches the clip, unless it is 0
  float delay = 0;   // spent on the first pose
  float amount = 1;
  bool playOnEnable = true;

  std::optional<Playhead> playhead;
  float delayLeft = 0;
  Rig rig;
};

}  // namespace platform::anim
