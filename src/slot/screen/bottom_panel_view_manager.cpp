/*
 * Stands between the slot's controllers and the bottom panel's view. Init subscribes to the view
 * and raises its spin, bet and hidden events again as the manager's own, but serves the two
 * collect events itself by firing a request on the bus. The setters look the panel up through View
 * and do nothing when it is gone.
 */
#include "slot/screen/bottom_panel_view_manager.h"

#include <algorithm>

#include "contracts/slot/messages.h"

namespace slot {

BottomPanelViewManager::BottomPanelViewManager(Ref<ISlotLoader> slotLoader, Ref<ISlotManager> slotManager,
                                               Ref<IEventBus> eventBus, Ref<INumberFormatter> numberFormatter)
    : slotLoader(std::move(slotLoader)),
      slotManager(std::move(slotManager)),
      eventBus(std::move(eventBus)),
      numberFormatter(std::move(numberFormatter)) {}

// Waits for the request to be served before it fetches the bonuses again, so the buttons show the
// state after the collection.
template <class Request>
Task<> BottomPanelViewManager::Collect() {
  co_await eventBus->FireAsync(Request{}).Until(cancellationToken);
  co_await UpdateBottomPanelBonuses();
}

Task<> BottomPanelViewManager::Init(CancellationToken token) {
  // Stored because a collection or a refresh can start long after Init and must still end with the
  // visit.
  cancellationToken = token;
  // Replaces a handle that an earlier View call may have kept.
  const Handle<IBottomPanelView> view = bottomPanelView.emplace(slotLoader->GetBottomPanelView());
  view->SpinButtonPressed.Subscribe(this, [this](bool isAutoSpins) { SpinButtonPressed(isAutoSpins); });
  view->BetChanged.Subscribe(this, [this](uint64_t bet) { BetChanged(bet); });
  view->CollectHourlyBonus.Subscribe(this, [this] { Collect<CollectFromSlotHourlyBonusRequest>().Detach(); });
  view->CollectMissionsBonus.Subscribe(this, [this] { Collect<CollectFromSlotMissionsRequest>().Detach(); });
  view->OnHided.Subscribe(this, [this] { OnHided(); });

  // A cancelled refresh does not break off Init, so the win counter is still cleared below.
  co_await UnlessCancelled(UpdateBottomPanelBonuses());
  SetWinAmount(0);
}

Task<> BottomPanelViewManager::UpdateBottomPanelBonuses() {
  const SlotHourlyBonusViewEntity hourly = co_await slotManager->GetSlotHourlyBonusViewEntity();
  SlotMissionsViewEntity missions = co_await slotManager->GetSlotMissionsViewEntity();
  // Looked up after both fetches, since the visit may have ended or the panel gone while they ran.
  const auto view = View();
  if (cancellationToken.IsCancelled() || !view) co_return;

  view->SetHourlyView(hourly.IsAvailable, hourly.AvailableAt, hourly.Type, numberFormatter->Format(hourly.Amount));
  // The text marks its line breaks with '|', so "Spin|20 times" is shown on two lines.
  std::ranges::replace(missions.Description, '|', '\n');
  // The view takes a share from 0 to 1, so a Percent of 100 becomes 1.
  view->SetMissionView(missions.IsAvailable, missions.AvailableAt, missions.Percent / 100, missions.Description);
}

bool BottomPanelViewManager::IsAutoSpins() const {
  const auto view = View();
  return view && view->IsAutoSpins();
}

void BottomPanelViewManager::SetIsAutoSpins(bool isAutoSpins) {
  if (const auto view = View()) view->SetIsAutoSpins(isAutoSpins);
}

void BottomPanelViewManager::SetViewEntity(const BottomPanelViewEntity& bottomPanelViewEntity) {
  if (const auto view = View()) view->SetViewEntity(bottomPanelViewEntity);
}

void BottomPanelViewManager::SetWinAmount(uint64_t oldValue, uint64_t newValue) {
  if (const auto view = View()) view->SetWinAmount(oldValue, newValue);
}

void BottomPanelViewManager::ChangeBetPanelState(bool locked) {
  if (const auto view = View()) view->SetBetPanelState(locked);
}

void BottomPanelViewManager::ShowMissionsHint() {
  if (const auto view = View()) view->ShowMissionsHint();
}

Handle<IBottomPanelView> BottomPanelViewManager::View() const {
  // Looks only while nothing is stored. An empty handle would be stored too, and it is not looked
  // up again before Init replaces it.
  if (!bottomPanelView) bottomPanelView = slotLoader->GetBottomPanelView();
  return *bottomPanelView;
}

}  // namespace slot
