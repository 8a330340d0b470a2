#pragma once

#include "framework/prelude.h"
#include "platform/anim/tween.h"
#include "platform/scene/component_fields.h"

namespace framework {

/// The time and ease of a wheel's first turn, of each steady turn, and of about one turn of its stop.
struct RotationConfiguration {
  anim::Ease StartRotationEase = anim::Ease::InQuad;
  Seconds StartRotationTime = 1s;
  anim::Ease LoopRotationEase = anim::Ease::Linear;
  Seconds LoopRotationTime = 500ms;
  anim::Ease EndRotationEase = anim::Ease::OutQuad;
  Seconds EndRotationTime = 1s;

  void Fields(auto& field) {
    field("StartRotationEase", StartRotationEase);
    field("StartRotationTime", StartRotationTime);
    field("LoopRotationEase", LoopRotationEase);
    field("LoopRotationTime", LoopRotationTime);
    field("EndRotationEase", EndRotationEase);
    field("EndRotationTime", EndRotationTime);
  }
};

/// Turns a wheel of equal sectors for as long as its caller waits for the outcome, and then brings it to rest.
/// A new start cancels the tasks of the run before.
class SpinTheWheelRotatorComponent : public Component {
 public:
  void Fields(auto& field) {
    field("sectorsRoot", sectorsRoot);
    field("rotationConfiguration", rotationConfiguration);
  }

  void Init(int sectorsAmount);

  /// The degrees of one sector. Sector i is to be laid out at -i times that.
  float GetAngle() const { return sectorAngle; }

  /// Completes after the first turn and one steady turn; the wheel turns on.
  Task<> StartRotating();

  /// Lets the running turn end, then slows down. Completes when that sector stands where sector 0 was laid out.
  Task<> StopRotating(int indexToStop);

 private:
  anim::Tween Turn(Seconds time, anim::Ease ease) const;
  anim::Tween LoopTurn() const;
  anim::Tween StopTurn(int indexToStop) const;
  void KeepTurning();
  Task<> FinishCurrentTween() const;

  Handle<Node> sectorsRoot;
  RotationConfiguration rotationConfiguration;
  float sectorAngle = 0;
  anim::Tween currentTween;
};

}  // namespace framework
