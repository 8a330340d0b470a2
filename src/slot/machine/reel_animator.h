#pragma once

#include "core/vibration/vibration_manager.h"
#include "platform/scene/node.h"
#include "slot/model/configs.h"

namespace slot {

/// One place for an icon on a reel. It goes round as the reel rolls.
class ReelIconContainerView : public Component {
 public:
  int PositionId = 0;  // the row it is on or has last passed; -1 is the hidden one above the reel
  Handle<Node> ReelIcon;

  float YPosition() const { return GetNode().GetPosition().y; }
  void SetYPosition(float y) { GetNode().SetPosition({GetNode().GetPosition().x, y}); }
};

using IconContainers = std::vector<Handle<ReelIconContainerView>>;

/// As an additional time, keeps a reel rolling until it is given a finite one.
inline constexpr float kKeepRolling = std::numeric_limits<float>::max();

class IMachineReelViewAnimator : public virtual Object {
 public:
  /// A container has gone back to the top and needs its next icon: one of the result, bottom row first, if true.
  Event<bool> UpdateNextReelIcon;

  /// The containers stand on their rows, the hidden one first.
  virtual void SetupReelViewAnimator(Ref<const ReelAnimatorConfig> config, IconContainers iconContainers) = 0;
  /// Completes when the constant rotation ends, which is never before `StopRotating`.
  virtual Task<> StartRotating(CancellationToken token) = 0;
  /// Freezes every phase but the bounce.
  virtual void PauseRotating(bool pause) = 0;
  /// Completes when every container stands on its row. Cancelling leaves them where they are.
  virtual Task<> StopRotating(CancellationToken token) = 0;
  /// Counts until the next stop is over, and lengthens it only if the result has not begun to enter.
  virtual void SetupAnticipation(float additionalTime, float additionalSpeed) = 0;
  /// Leaves out the start delay, the least rolling time and the slowing of this spin.
  virtual void QuickStop(bool quickStop) = 0;
};

/// Moves a reel's containers through a spin: start delay, acceleration, constant rotation, slowing (with at most one
/// anticipation roll), the entry of the result, and a bounce. It allocates for each phase, never for a frame.
class MachineReelViewAnimator final : public Component, public IMachineReelViewAnimator {
 public:
  MachineReelViewAnimator(Ref<IVibrationManager> vibrationManager, Ref<IFXManager> fxManager);

  void SetupReelViewAnimator(Ref<const ReelAnimatorConfig> reelConfig, IconContainers containers) override;
  Task<> StartRotating(CancellationToken token) override;
  void PauseRotating(bool value) override { pause = value; }
  Task<> StopRotating(CancellationToken token) override;
  void SetupAnticipation(float additionalTime, float additionalSpeed) override;
  void QuickStop(bool value) override { quickStop = value; }

 private:
  float RotationTime() const { return anticipationTime + config->rotationTime + config->delayBeforeStop; }
  float FullRotationTime() const { return RotationTime() + config->stoppingTime + config->bouncingTime; }
  /// 0 while paused.
  float FrameTime() const;

  Task<> Rotate(CancellationToken token);
  Task<> AccelerateReel(CancellationToken token);
  Task<> RotateReel(CancellationToken token);
  Task<> SlowDownRotateReel(CancellationToken token);
  Task<> RotateAnticipation(CancellationToken token);
  Task<> EnterFinalIcons(CancellationToken token);
  Task<> AnimateBouncing(bool downDirection, CancellationToken token);
  void ResetAnticipation() { SetupAnticipation(0, 0); }

  /// The distance of one frame of the stop, at that point of the acceleration curve.
  float StoppingDistance(float speed, float curveTime) const;
  void AnimateReelRotating(float distance);
  /// Moves on by what is left of `distance`, but less than a row, so that at most one container wraps. True if one did.
  bool Advance(float& distance, bool isFinalIcon);

  Ref<IVibrationManager> vibrationManager;
  Ref<IFXManager> fxManager;
  IconContainers iconContainers;
  Ref<const ReelAnimatorConfig> config;

  float distanceForDelete = 0;  // from one row to the next
  float firstContainerPosition = 0;
  float lastContainerPosition = 0;

  CancellationSource spin;  // cancelled by the next one, should a spin be abandoned
  Task<> rotation;
  float anticipationSpeed = 0;
  float anticipationTime = 0;
  float currentStoppingTime = 0;
  bool canStopped = false;
  bool pause = false;
  bool quickStop = false;
};

}  // namespace slot
