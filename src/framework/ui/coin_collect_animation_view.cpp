/*
 * Sends coin icons from this node to a counter panel. CollectCoins builds one sequence per index
 * through Fly, and a hover that grows with the index makes the arrivals follow one another. An
 * arrival punches the panel, hides its coin and then reports the index.
 */
#include "framework/ui/coin_collect_animation_view.h"

namespace framework {
namespace {

constexpr Seconds kBurstTime = 500ms;
constexpr Seconds kHoverTime = 500ms;
constexpr Seconds kGapBetweenCoins = 100ms;
constexpr Seconds kFlightTime = 400ms;

}  // namespace

void CoinCollectAnimationView::CollectCoins(int count, const Handler<int>& OnCollectCallback) {
  if (count <= 0) return;
  // The member is emptied first, so an arrival callback that starts another collection cannot
  // upset this loop.
  for (const anim::Tween& earlier : std::exchange(coinSequences, {})) earlier.Complete();
  for (int index = 0; index < count; ++index) coinSequences.push_back(Fly(index, OnCollectCallback));
}

anim::Tween CoinCollectAnimationView::Fly(int index, Handler<int> onArrival) {
  // Coin 0 arrives after 500 + 500 + 400 = 1400 ms, coin 3 after 500 + 800 + 400 = 1700 ms.
  const Seconds hover = kHoverTime + kGapBetweenCoins * index;
  if (index >= std::ssize(coinIcons)) {
    // An index without an icon waits just as long, so its callback keeps its place in the order.
    return anim::Sequence(*this).AppendInterval(kBurstTime + hover + kFlightTime).AppendCallback([=] {
      onArrival(index);
    });
  }

  const Handle<Node> coin = coinIcons[index];
  // Undoes the last flight, which ended at the panel; the burst is measured from here.
  coin->SetPosition({});
  coin->SetActive(true);
  const auto spread = [this] { return random->Range(-coinsSpreadMaxDistance, coinsSpreadMaxDistance); };
  const Vec2 start = coin->GetWorldPosition() + Vec2{spread(), spread()};

  return anim::Sequence(*this)
      .Append(anim::MoveToWorld(*coin, start, kBurstTime).SetEase(anim::Ease::InOutQuad))
      .AppendInterval(hover)
      .Append(anim::MoveToWorld(*coin, coinsPanel->GetWorldPosition(), kFlightTime))
      .AppendCallback([=, this] {
        PunchPanel();
        coin->SetActive(false);
        onArrival(index);
      });
}

void CoinCollectAnimationView::PunchPanel() {
  punch.Complete();  // or the next one would start from a swollen panel, and leave it so
  punch = anim::PunchScale(*coinsPanel, {0.1f, 0.1f}, 100ms);
}

}  // namespace framework
