#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/anim/tween.h"
#include "platform/device/random.h"
#include "platform/scene/component_fields.h"

namespace framework {

/// Coins burst out of this node and fly, one after another, into a coin counter.
class CoinCollectAnimationView : public Component {
 public:
  void Inject(Ref<IRandom> chance) { random = std::move(chance); }

  void Fields(auto& field) {
    field("coinIcons", coinIcons);
    field("coinsPanel", coinsPanel);
    field("coinsSpreadMaxDistance", coinsSpreadMaxDistance);
  }

  /// Returns at once, and calls back with each index in turn as its coin arrives; also with those for which there is
  /// no coin to fly. Coins that still fly from an earlier call arrive at once. Nothing is called after destruction.
  ///
  ///   view->CollectCoins(10, {this, &WheelView::ShowBalanceStep});
  void CollectCoins(int count, const Handler<int>& OnCollectCallback);

 private:
  anim::Tween Fly(int index, Handler<int> onArrival);
  void PunchPanel();

  Ref<IRandom> random;
  std::vector<Handle<Node>> coinIcons;
  Handle<Node> coinsPanel;
  float coinsSpreadMaxDistance = 1;  // in world units
  std::vector<anim::Tween> coinSequences;
  anim::Tween punch;
};

}  // namespace framework
