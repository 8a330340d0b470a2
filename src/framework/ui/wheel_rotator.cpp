/*
 * Spins a wheel with one tween at a time, held in currentTween. StartRotating plays a first turn
 * and a steady one, after which KeepTurning starts a new turn whenever one ends. StopRotating
 * breaks that chain, lets the turn finish and eases to the chosen sector. Init must come before a
 * stop, which needs sectorAngle.
 */
#include "framework/ui/wheel_rotator.h"

#include <stdexcept>

#include "platform/text/format.h"

namespace framework {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

void SpinTheWheelRotatorComponent::Init(int sectorsAmount) {
  if (sectorsAmount < 1) throw std::invalid_argument("A wheel needs at least one sector");
  sectorAngle = kFullTurn / static_cast<float>(sectorsAmount);
}

Task<> SpinTheWheelRotatorComponent::StartRotating() {
  // Tasks still waiting for the old tween end as cancelled through FinishCurrentTween.
  currentTween.Kill();
  currentTween = anim::Sequence(*this)
                     .Append(Turn(rotationConfiguration.StartRotationTime, rotationConfiguration.StartRotationEase))
                     .Append(LoopTurn())
                     .OnComplete(this, &SpinTheWheelRotatorComponent::KeepTurning);
  return FinishCurrentTween();
}

Task<> SpinTheWheelRotatorComponent::StopRotating(int indexToStop) {
  if (currentTween.IsActive()) {
    currentTween.OnComplete(this, [] {});  // no further turn follows this one
    co_await FinishCurrentTween();
  }
  currentTween = StopTurn(indexToStop);
  co_await FinishCurrentTween();
}

anim::Tween SpinTheWheelRotatorComponent::Turn(Seconds time, anim::Ease ease) const {
  return anim::RotateBy(*sectorsRoot, kFullTurn, time).SetEase(ease);
}

anim::Tween SpinTheWheelRotatorComponent::LoopTurn() const {
  return Turn(rotationConfiguration.LoopRotationTime, rotationConfiguration.LoopRotationEase);
}

anim::Tween SpinTheWheelRotatorComponent::StopTurn(int indexToStop) const {
  const float oneTurnOn = sectorsRoot->GetRotation() + kFullTurn;
  // Rounds the angle one turn ahead up to whole turns, then adds the sector. With 8 sectors, index
  // 3 and a rotation of 720, that is 135 + 3 * 360 = 1215.
  const float target = sectorAngle * static_cast<float>(indexToStop) + std::ceil(oneTurnOn / kFullTurn) * kFullTurn;
  const float share = target / oneTurnOn;
  // Scales the time with the angle: 1215 / 1080 = 1.125, so an EndRotationTime of 1 s becomes
  // 1.125 s.
  const Seconds duration = rotationConfiguration.EndRotationTime * share;
  LogInfo(Format("Final percentage {0} time {1} angle {2} vector {3}", share, static_cast<float>(duration.count()),
                 target, Format("(0, 0, {0})", target)));
  return anim::RotateTo(*sectorsRoot, target, duration).SetEase(rotationConfiguration.EndRotationEase);
}

void SpinTheWheelRotatorComponent::KeepTurning() {
  currentTween = LoopTurn().OnComplete(this, &SpinTheWheelRotatorComponent::KeepTurning);
}

Task<> SpinTheWheelRotatorComponent::FinishCurrentTween() const {
  // A false result, as from a tween killed by a new start, becomes an exception, so StopRotating
  // does not go on to its stop turn.
  if (!co_await currentTween) throw Cancelled();
}

}  // namespace framework
