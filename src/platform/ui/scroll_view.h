#pragma once

#include <optional>

#include "platform/async/event.h"
#include "platform/input/pointer_handlers.h"
#include "platform/ui/layout.h"

namespace platform::ui {

/// Shows a part of a longer content node, cut to its own rectangle. The content follows a drag, glides on after it,
/// and springs back from beyond its ends. Content that fits stays where it was put.
class ScrollView : public DragHandler {
 public:
  /// With the normalised position, whenever that has changed.
  Event<float> onScrolled;

  Handle<Node> GetContent() const { return content; }
  /// Whether the content is longer than the view.
  bool CanScroll() const { return GetRange() > 0; }

  /// 0 at the left or top, 1 at the other end; 0 for content that fits.
  float GetNormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Like `SetNormalizedPosition`, but the content slides there. The position reads as the target at once.
  void SlideTo(float position);

  bool WantsDrag(Vec2 travel, bool onControl) const override;
  bool OnTouch() override;
  void OnDragBegin() override;
  void OnDrag(Vec2 travel) override;
  void OnDragEnd() override;
  void OnWheel(float pixels) override;

  void Modify(Appearance& appearance) const override;
  TapRole GetTapRole() const override { return TapRole::Blocks; }

  void Fields(auto& field) {
    field("content", content);
    field("axis", axis);
    field("onScrolled", onScrolled);
  }

 protected:
  void OnUpdate(float deltaTime) override;
  void OnDisabled() override;

 private:
  /// How far the content can move, and how far it has, in the view's pixels.
  float GetRange() const;
  float GetOffset() const;
  void SetOffset(float offset);
  void Glide(float deltaTime);
  void ReportPosition();

  Handle<Node> content;
  Axis axis = Axis::Horizontal;

  bool isDragging = false;
  float dragStart = 0;
  float lastOffset = 0;
  float velocity = 0;
  std::optional<float> slideTarget;
  float reportedPosition = 0;
};

}  // namespace platform::ui
