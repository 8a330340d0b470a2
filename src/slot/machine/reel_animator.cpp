/*
 * Moves the icon containers of one reel downwards through a spin and raises UpdateNextReelIcon
 * whenever one wraps to the top. StartRotating keeps acceleration and constant roll as one task;
 * StopRotating lets that task end, then slows the reel, brings in the result and bounces. The
 * phases share flags and anticipation values that may change while they run, so the loops read
 * them again on each pass. SetupReelViewAnimator must come first, since it measures the rows.
 */
#include "slot/machine/reel_animator.h"

namespace slot {
namespace {

constexpr float kBounceSpeedFactor = 0.3f;

}  // namespace

MachineReelViewAnimator::MachineReelViewAnimator(Ref<IVibrationManager> vibrationManager, Ref<IFXManager> fxManager)
    : vibrationManager(std::move(vibrationManager)), fxManager(std::move(fxManager)) {}

void MachineReelViewAnimator::SetupReelViewAnimator(Ref<const ReelAnimatorConfig> reelConfig,
                                                    IconContainers containers) {
  if (!reelConfig) throw std::invalid_argument(GetNode().GetPath() + " has no entry in reelAnimatorConfigs");
  config = std::move(reelConfig);
  iconContainers = std::move(containers);
  // The rows are measured from where the containers stand now, so this must not run during a roll.
  firstContainerPosition = iconContainers.at(0)->YPosition();
  lastContainerPosition = iconContainers.back()->YPosition();
  distanceForDelete = firstContainerPosition - iconContainers.at(1)->YPosition();
  if (distanceForDelete <= 0) throw std::invalid_argument(GetNode().GetPath() + " needs an iconSize");
}

void MachineReelViewAnimator::SetupAnticipation(float additionalTime, float additionalSpeed) {
  anticipationTime = additionalTime;
  anticipationSpeed = additionalSpeed;
}

Task<> MachineReelViewAnimator::StartRotating(CancellationToken token) {
  // Cancels a spin that was left unfinished, so that two loops never move the same containers.
  std::exchange(spin, CancellationSource::Linked({token})).Cancel();
  quickStop = false;
  canStopped = false;
  rotation = Rotate(spin.Token());
  return rotation;
}

Task<> MachineReelViewAnimator::StopRotating(CancellationToken token) {
  // The link also ends this stop when a new StartRotating cancels the spin.
  token = LinkTokens(token, spin.Token());
  canStopped = true;
  co_await rotation.Until(token);
  co_await SlowDownRotateReel(token);
  co_await EnterFinalIcons(token);

  fxManager->Play(SoundNamesData::REEL_STOP_SOUND);
  vibrationManager->Vibrate(VibrationType::LightImpact);
  // Sets the clock for the bounce curve. With rotationTime 1, delayBeforeStop 0.5, stoppingTime
  // 0.3, bouncingTime 0.2 and no anticipation, the curve is first read at 1.5 / 2 = 0.75.
  currentStoppingTime = RotationTime();
  co_await AnimateBouncing(true, token);
  co_await AnimateBouncing(false, token);
  // The bounce still reads both anticipation values, so they are cleared last.
  ResetAnticipation();
}

float MachineReelViewAnimator::FrameTime() const {
  return pause ? 0 : Loop::Current().DeltaTime();
}

Task<> MachineReelViewAnimator::Rotate(CancellationToken token) {
  co_await AccelerateReel(token);
  co_await RotateReel(token);
}

Task<> MachineReelViewAnimator::AccelerateReel(CancellationToken token) {
  // A quick stop cuts this delay short, but the acceleration below still runs in full.
  for (float time = 0; time < config->delayBeforeStart && !quickStop; time += FrameTime()) co_await EndOfFrame(token);

  for (float time = 0; time < config->accelerationTime; time += FrameTime()) {
    co_await EndOfFrame(token);
    // A negative distance would not move the reel at all, so the sign of the curve is dropped. An
    // accelerationTime of 0 skips the loop, and with it this division.
    const float factor = std::abs(config->accelerationCurve.Evaluate(time / config->accelerationTime));
    AnimateReelRotating(FrameTime() * factor * (anticipationSpeed + config->speed));
  }
}

Task<> MachineReelViewAnimator::RotateReel(CancellationToken token) {
  // Time counts from the start of the constant roll, not from the stop request. With a
  // RotationTime of 2 s, a request after 0.5 s rolls on for 1.5 s, and one after 3 s ends the roll
  // at the next check.
  for (float time = 0; pause || !canStopped || (time < RotationTime() && !quickStop); time += FrameTime()) {
    co_await EndOfFrame(token);
    AnimateReelRotating(config->speed * FrameTime());
  }
}

Task<> MachineReelViewAnimator::SlowDownRotateReel(CancellationToken token) {
  bool needAnticipation = true;
  currentStoppingTime = 0;
  while (currentStoppingTime < config->stoppingTime && !quickStop) {
    // Checked on each pass, so an anticipation set while the reel is already slowing still counts.
    // The slowing then begins again from 0.
    if (needAnticipation && anticipationTime != 0) {
      needAnticipation = false;
      co_await RotateAnticipation(token);
      currentStoppingTime = 0;
      continue;
    }
    co_await EndOfFrame(token);
    // StoppingDistance does not know of the pause and has a lower limit, so the reel would creep
    // on without this.
    if (pause) continue;
    const float speed = needAnticipation ? config->speed : anticipationSpeed;
    // Reads the acceleration curve backwards: 0.1 s into a stoppingTime of 0.5 s, it is read at
    // 0.8.
    AnimateReelRotating(StoppingDistance(speed, 1 - currentStoppingTime / config->stoppingTime));
    currentStoppingTime += FrameTime();
  }
}

Task<> MachineReelViewAnimator::RotateAnticipation(CancellationToken token) {
  // The limit is read again on each pass, so a roll begun with kKeepRolling ends once a finite
  // time is set. A quick stop does not shorten it.
  for (float time = 0; time < anticipationTime; time += FrameTime()) {
    co_await EndOfFrame(token);
    AnimateReelRotating(anticipationSpeed * FrameTime());
  }
}

// Every container wraps once more. All but the last take the result, which then stands less than a row too low.
Task<> MachineReelViewAnimator::EnterFinalIcons(CancellationToken token) {
  const float configured = StoppingDistance(config->speed, 0);
  // A distance of 0 would never bring a wrap and the loop would not end, so a whole row per frame
  // takes its place.
  const float frameDistance = configured > 0 ? configured : distanceForDelete;
  for (size_t wrapsLeft = iconContainers.size(); wrapsLeft > 0;) {
    co_await EndOfFrame(token);
    for (float distance = pause ? 0 : frameDistance; distance > 0 && wrapsLeft > 0;) {
      // With three visible rows there are four containers: the first three wraps bring the result,
      // and the fourth fills the hidden row.
      if (Advance(distance, wrapsLeft > 1)) --wrapsLeft;
    }
  }
}

Task<> MachineReelViewAnimator::AnimateBouncing(bool downDirection, CancellationToken token) {
  const float factor = std::abs(config->stoppingCurve.Evaluate(Fraction(currentStoppingTime, FullRotationTime())));
  const float speed = (anticipationSpeed + config->speed) * factor * kBounceSpeedFactor;
  const float top = firstContainerPosition - (downDirection ? config->bouncingOffset : 0);

  // Each pass assumes arrival, and a container that is still short of its target takes that back.
  for (bool arrived = false; !std::exchange(arrived, true);) {
    co_await EndOfFrame(token);
    const float frameTime = Loop::Current().DeltaTime();
    for (const auto& container : iconContainers) {
      // The hidden container, -1, stands at the top itself; row 2 stands three row distances below
      // it.
      const float target = top - distanceForDelete * static_cast<float>(container->PositionId + 1);
      // At speed 0 the containers would never arrive, so they are put on their targets at once.
      const float y = speed > 0 ? MoveTowards(container->YPosition(), target, speed * frameTime) : target;
      container->SetYPosition(y);
      arrived = arrived && y == target;
    }
    currentStoppingTime += frameTime;
  }
}

float MachineReelViewAnimator::StoppingDistance(float speed, float curveTime) const {
  const float factor = Clamp01(config->accelerationCurve.Evaluate(curveTime));
  // The lower limit is a distance per frame, not per second.
  return std::max(speed * factor * Loop::Current().DeltaTime(), config->minStoppingSpeed);
}

void MachineReelViewAnimator::AnimateReelRotating(float distance) {
  while (distance > 0) Advance(distance, false);
}

bool MachineReelViewAnimator::Advance(float& distance, bool isFinalIcon) {
  // At most half a row per step, so two containers cannot pass the line together. A distance of
  // 1.2 rows takes steps of 0.5, 0.5 and 0.2.
  const float step = std::min(distance, distanceForDelete / 2);
  distance -= step;

  const float deleteLine = lastContainerPosition - distanceForDelete;
  ReelIconContainerView* wrapped = nullptr;
  for (const auto& container : iconContainers) {
    container->SetYPosition(container->YPosition() - step);
    if (container->YPosition() <= deleteLine) wrapped = container.Get();
  }
  if (!wrapped) return false;

  // Carries the overshoot to the top, which keeps the spacing even. With the first row at 1 and
  // the line at -3, a container at -3.2 goes to 0.8.
  wrapped->SetYPosition(firstContainerPosition - (deleteLine - wrapped->YPosition()));
  // The rows must be renumbered before the event, because its handler looks for the wrapped
  // container at row -1.
  for (const auto& container : iconContainers) ++container->PositionId;
  wrapped->PositionId = -1;
  UpdateNextReelIcon(isFinalIcon);
  return true;
}

}  // namespace slot
