#pragma once

#include "platform/scene/component_fields.h"
#include "slot/prelude.h"

namespace slot {

/// A wild that has grown over one reel, or over three. It destroys itself when it is disabled, so one that hangs under
/// an icon goes when that icon leaves the reel.
class FullReelWildAnimationView : public Component {
 public:
  void Fields(auto& field) {
    field("onShow", onShow);
    field("onHide", onHide);
  }

  /// Grows from the row on which it stands, and then moves to the reel's centre, also when the token is cancelled.
  Task<> ShowFullReelWildAnimation(int positionId, Vec2 reelCenter, CancellationToken token);
  void StopFullReelWildAnimation();

 private:
  static constexpr Seconds animationTime = 2s;

  void OnDisabled() override { GetNode().Destroy(); }

  Event<> onShow;
  Event<> onHide;
};

}  // namespace slot
