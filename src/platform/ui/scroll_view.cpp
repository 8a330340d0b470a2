/*
 * Moves a content node inside a view by an offset in pixels, 0 at the start and GetRange at the
 * far end. The offset is not stored but read back from the node positions. OnUpdate runs one of
 * three motions: a drag measures its speed, a slide heads for slideTarget, and otherwise Glide
 * uses up the velocity that the drag left. Changes are announced through ReportPosition.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/canvas.h"

namespace platform::ui {
namespace {

// Rates are per second, speeds in pixels a second.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 10;
constexpr float kTooFastToTap = 200;
constexpr float kMaxSpeed = 4000;
constexpr float kMaxOverscroll = 160;

/// The share of a difference that is left after decaying for a time.
float Decay(float rate, float seconds) {
  return std::exp(-rate * seconds);
}

// Snaps to the exact target within half a pixel, which lets OnUpdate see with == that a slide is
// over.
float Approach(float from, float target, float seconds) {
  const float left = (from - target) * Decay(kSpringRate, seconds);
  return std::abs(left) < 0.5f ? target : target + left;
}

}  // namespace

float ScrollView::GetRange() const {
  // Forward turns a width negative, hence the absolute values. Content of 1200 in a view of 400
  // has a range of 800.
  return content ? std::max(0.f, std::abs(Forward(content->GetRect().Size(), axis)) -
                                     std::abs(Forward(GetNode().GetRect().Size(), axis)))
                 : 0;
}

float ScrollView::GetOffset() const {
  if (!content) return 0;
  // In the view's own space, by way of the rectangles alone: a popup that is scaled to nothing still has an offset.
  Vec2 corner = content->GetRect().At({0, 1});
  for (Handle<Node> node = content; node && node.Get() != &GetNode(); node = node->GetParent()) {
    corner += node->GetPosition() + node->AnchorPoint();
  }
  return Forward(corner - GetNode().GetRect().At({0, 1}), axis);
}

void ScrollView::SetOffset(float offset) {
  if (CanScroll()) content->SetPosition(content->GetPosition() + ForwardOf(axis) * (offset - GetOffset()));
}

float ScrollView::GetNormalizedPosition() const {
  return slideTarget && CanScroll() ? *slideTarget : Fraction(GetOffset(), GetRange());
}

void ScrollView::SetNormalizedPosition(float position) {
  SlideTo(position);
  SetOffset(Clamp01(position) * GetRange());
  slideTarget.reset();
}

void ScrollView::SlideTo(float position) {
  // Settled first, so that the range counts content changed earlier in the frame.
  if (content) LayoutController::Settle(*content);
  velocity = 0;
  slideTarget = Clamp01(position);
  ReportPosition();
}

bool ScrollView::WantsDrag(Vec2, bool) const {
  return CanScroll() && Group::AllowsInput(GetNode());
}

bool ScrollView::OnTouch() {
  // A touch stops a glide, but a slide goes on, as slideTarget is kept.
  return std::abs(std::exchange(velocity, 0)) > kTooFastToTap;
}

void ScrollView::OnDragBegin() {
  isDragging = true;
  slideTarget.reset();
  dragStart = lastOffset = GetOffset();
}

void ScrollView::OnDrag(Vec2 travel) {
  const float wanted = dragStart + Forward(GetNode().GetWorldTransform().Inverse().ApplyToVector(travel), axis);
  const float within = std::clamp(wanted, 0.f, GetRange()), beyond = wanted - within;
  // The pull past an end starts at half the finger's pace and nears kMaxOverscroll without
  // reaching it: 320 beyond gives 80.
  SetOffset(within + beyond * kMaxOverscroll / (std::abs(beyond) + 2 * kMaxOverscroll));
  ReportPosition();
}

void ScrollView::OnDragEnd() {
  isDragging = false;
}

void ScrollView::OnWheel(float pixels) {
  // While a slide runs, the position reads as its target, so quick wheel steps add up. WantsDrag
  // also rules out a range of zero, by which this would divide.
  if (WantsDrag({}, false)) SlideTo(GetNormalizedPosition() + pixels / GetRange());
}

void ScrollView::OnDisabled() {
  isDragging = false;
  velocity = 0;
}

void ScrollView::OnUpdate(float deltaTime) {
  if (deltaTime <= 0) return;
  const float offset = GetOffset();
  if (isDragging) {
    const float speed = std::clamp((offset - std::exchange(lastOffset, offset)) / deltaTime, -kMaxSpeed, kMaxSpeed);
    // At 60 frames a second about 28% of the new speed is mixed in, so a finger that rests before
    // letting go leaves little to glide on.
    velocity = Lerp(speed, velocity, Decay(kVelocitySmoothing, deltaTime));
  } else if (slideTarget) {
    const float target = *slideTarget * GetRange(), next = Approach(offset, target, deltaTime);
    SetOffset(next);
    // SetOffset does nothing for content that fits, so such a slide might never arrive.
    if (next == target || !CanScroll()) slideTarget.reset();
  } else {
    Glide(deltaTime);
  }
  ReportPosition();
}

void ScrollView::Glide(float deltaTime) {
  float offset = GetOffset() + velocity * deltaTime;
  const float within = std::clamp(offset, 0.f, GetRange());
  const bool isBeyondEnd = std::abs(offset - within) > 0.01f;
  if (velocity == 0 && !isBeyondEnd) return;
  if (isBeyondEnd) offset = Approach(offset, within, deltaTime);
  velocity *= Decay(isBeyondEnd ? kFrictionBeyondEnd : kFriction, deltaTime);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  SetOffset(offset);
}

void ScrollView::ReportPosition() {
  const float position = GetNormalizedPosition();
  // The new position is stored before the event, so a listener that causes the same position to be
  // reported raises no second one.
  if (std::exchange(reportedPosition, position) != position) onScrolled(position);
}

void ScrollView::Modify(Appearance& appearance) const {
  Clip::CutTo(GetNode(), appearance);
}

}  // namespace platform::ui
