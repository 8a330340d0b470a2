/*
 * Builds the wheel, animates a spin and fills the win popup. `SetData` creates one view per sector
 * of the layout and keeps them in that order, so the index from the backend finds the right one. A
 * spin is `StartWheelSpinning` followed by `StopWheelSpinning` with the result, which lands the
 * wheel, flies the sector's picture to the total and then updates the total.
 */
#include "bonusgames/wheel/wheel_views.h"

#include <algorithm>

#include "platform/text/format.h"

namespace bonusgames {
namespace {

constexpr Vec2 kLiftedScale{1.1f, 1.1f};
constexpr Seconds kLiftTime = 1s;
constexpr Seconds kFlightTime = 1s;
constexpr Seconds kPauseAfterPick = 1s;

// Null if the skin's table has no such id; of several rows with the same id the first counts.
Ref<Sprite> FindSprite(const std::vector<SpritesConfig>& table, const std::string& id) {
  const auto row = std::ranges::find(table, id, &SpritesConfig::SpriteId);
  return row == table.end() ? nullptr : row->Sprite;
}

}  // namespace

void SpinTheWheelSectorView::SetConfig(const WheelSectorConfigInfo& sector) {
  SetBackground(sector.Color);
  SetReward(sector);
}

void SpinTheWheelSectorView::SetBackground(const std::string& color) {
  backgroundImage->SetSprite(FindSprite(backgroundsConfig, color));
}

void SpinTheWheelSectorView::SetReward(const WheelSectorConfigInfo& sector) {
  // A reward of another kind leaves the picture as it is.
  if (!std::dynamic_pointer_cast<MultiplierReward>(sector.Reward)) return;
  // The id joins amount and colour, such as "8red", so the table needs a row for each pair on the
  // wheel.
  ShowPicture(rewardImage, FindSprite(rewardsConfig, Format("{0}{1}", sector.Reward->Amount(), sector.Color)));
}

void SpinTheWheelView::SetData(const PopupEntityBase& popup) {
  const auto entity = ViewEntityOf<SpinTheWheelViewEntity>(popup);
  if (!entity) return;
  SetupTheWheel(entity->ViewConfig);
  // A total of 0 means that nothing has been collected yet, and the label keeps its text.
  if (entity->TotalMultiplier != 0) SetMultiplierText(entity->TotalMultiplier);
}

// Expects a wheel without sectors, since it adds to `sectorsViews`.
void SpinTheWheelView::SetupTheWheel(const SpinTheWheelViewConfig& config) {
  wheelComponent->Init(static_cast<int>(config.SectorsBalance.size()));
  for (const WheelSectorConfigInfo& sector : config.SectorsBalance) {
    const auto view = Instantiate<SpinTheWheelSectorView>(sectorTemplate, sectorRootObject);
    // The number of views so far is this sector's index, so the view may be added only afterwards.
    // With an angle of 45 the sectors stand at 0, -45, -90 and so on.
    view->GetNode().SetRotation(-wheelComponent->GetAngle() * static_cast<float>(sectorsViews.size()));
    view->SetConfig(sector);
    sectorsViews.push_back(view);
  }
}

void SpinTheWheelView::UpdateView(const SpinTheWheelViewEntity& entity) const {
  const size_t sectors = entity.ViewConfig.SectorsBalance.size();
  if (sectorsViews.size() == sectors) return;
  // The quotient tells how many times over the wheel was filled: 16 views for 8 sectors give 2. A
  // layout without sectors is reported as 0, which avoids a division by zero.
  appDebugProvider->LogError(Format("Invalid wheel balance for spin the wheel bonus game. {0}",
                                    sectors == 0 ? 0 : sectorsViews.size() / sectors));
}

// Not a coroutine: the event is raised without waiting for the wheel to reach its speed, and the
// caller awaits the returned task for that.
Task<> SpinTheWheelView::StartWheelSpinning() {
  const Task<> upToSpeed = wheelComponent->StartRotating();
  onSpinTheWheelStarted();
  return upToSpeed;
}

Task<> SpinTheWheelView::StopWheelSpinning(Ref<SpinTheWheelViewEntity> pick) {
  const int index = pick->WinSectorIndex;
  const bool isOnWheel = index >= 0 && index < std::ssize(sectorsViews);
  if (!isOnWheel) appDebugProvider->LogError(Format("The bonus wheel has no sector {0}", index));
  // With an unknown index the wheel still has to stop, so it stops on sector 0. No picture flies
  // then, but the total is updated all the same.
  co_await wheelComponent->StopRotating(isOnWheel ? index : 0);
  onSpinTheWheelStopped();
  if (isOnWheel) co_await FlyIntoTotal(sectorsViews[index]);
  onMultiplierUpdated();
  SetMultiplierText(pick->TotalMultiplier);
  co_await Delay(kPauseAfterPick);
}

// Animates a copy, so the sector keeps its own picture. The copy hangs beside the total, not on
// the wheel, and therefore needs the picture's world position and a rotation of 0 to start in
// place and upright.
Task<> SpinTheWheelView::FlyIntoTotal(Handle<SpinTheWheelSectorView> sector) {
  const Node& picture = sector->GetRewardContainer();
  const Node& total = totalMultiplierLabel->GetNode();
  const Handle<Node> copy = Clone(picture, total.GetParent());
  copy->SetWorldPosition(picture.GetWorldPosition());
  copy->SetRotation(0);
  co_await anim::Sequence(*copy)
      .Append(anim::ScaleTo(*copy, kLiftedScale, kLiftTime))
      .Append(anim::MoveToWorld(*copy, total.GetWorldPosition(), kFlightTime));
  copy->Destroy();
}

void SpinTheWheelWinView::SetData(const PopupEntityBase& popup) {
  const auto entity = ViewEntityOf<SpinTheWheelViewEntity>(popup);
  if (!entity) return;
  totalWinLabel->SetText(numberFormatter->Format(entity->WinAmount));
  winFormulaLabel->SetText(Formula(entity->TotalMultiplier, entity->WinAmount));
}

// Works the base back from the win: a win of 6000 at multiplier 12 gives a base of 500. The
// division drops a remainder. A multiplier of 0 or less gives no formula, which keeps out a
// division by zero and the cast of a negative number.
std::string SpinTheWheelWinView::Formula(int multiplier, uint64_t win) const {
  if (multiplier <= 0) return "";
  const uint64_t base = win / static_cast<uint64_t>(multiplier);
  return Format("{0} x {1} = {2}", multiplier, numberFormatter->Format(base), numberFormatter->Format(win));
}

}  // namespace bonusgames
