#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component_fields.h"
#include "platform/world/polyline.h"
#include "slot/prelude.h"

namespace slot {

class IMachineViewAnimation : public virtual Object {
 public:
  /// One show. Cancelling ends the task, successfully.
  virtual Task<> Animate(CancellationToken token) = 0;
  /// Ends it for good.
  virtual void Skip() = 0;
};

class IWinLineViewAnimation : public virtual IMachineViewAnimation {
 public:
  /// The points are in world space.
  virtual void SetupWinLineIcons(std::vector<Vec2> points, Color color) = 0;
};

/// Fades the polyline on its node in, holds it and fades it out, as often as it is asked to. `Skip` destroys the node.
class WinLineFromAlphaViewAnimation final : public Component, public IWinLineViewAnimation {
 public:
  void Fields(auto& field) {
    field("duration", duration);
    field("waitAfterDrawingTime", waitAfterDrawingTime);
  }

  void SetupWinLineIcons(std::vector<Vec2> points, Color color) override;
  Task<> Animate(CancellationToken token) override;
  void Skip() override;

 private:
  void OnCreated() override;
  anim::Tween Fade(float from, float to);
  void SetAlpha(float alpha);

  Seconds duration = 3s;  // of each fade
  Seconds waitAfterDrawingTime = 2s;

  Handle<world::Polyline> lineRenderer;
  std::vector<Vec2> winLineIconPositions;
  Color targetColor;
  anim::Tween tweener;
  CancellationSource skipped;
};

}  // namespace slot
