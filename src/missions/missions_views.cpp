/*
 * Puts view entities on screen for the missions popup, its rows and the lobby button, and turns
 * collect taps and the timer's end into events. OnCreated wires up a view's widgets, while SetData
 * fills them. A row's status alone decides which of its parts show, through SetPanel.
 */
#include "missions/missions_views.h"

namespace missions {

void MissionItemView::OnCreated() {
  collectButton->onClick.Subscribe(this, [this] { OnCollectButtonClick(); });
}

void MissionItemView::SetData(const MissionViewEntity& entity, size_t index) {
  SetPanel(entity.statusType);
  progressBarImage->SetFillAmount(entity.progressValue);
  progressBarText->SetText(entity.progressText);
  for (const auto& text : prizesText) text->SetText(entity.reward->AmountText());
  for (const auto& text : infoText) text->SetText(entity.title);
  // Alpha rises by 0.1 per row from 0.5: index 0 gives 0.5 and index 3 gives 0.8. It is set for
  // any status, but shows only on a pending row, where SetPanel turns the overlay on.
  disabledOverlay->SetColor(Color{.a = 0.5f + 0.1f * static_cast<float>(index)});
}

void MissionItemView::SetPanel(MissionStatusType statusType) {
  using enum MissionStatusType;
  // Active and ToCollect share this panel, and differ in whether the progress bar or the collect
  // button shows.
  activePanel->SetActive(statusType == Active || statusType == ToCollect);
  progressBarImage->GetNode().SetActive(statusType == Active);
  collectButton->GetNode().SetActive(statusType == ToCollect);
  completedPanel->SetActive(statusType == Done);
  disabledPanel->SetActive(statusType == Pending);
  disabledOverlay->GetNode().SetActive(statusType == Pending);
}

void MissionsPopupView::OnCreated() {
  backButton->onClick.Subscribe(this, &MissionsPopupView::Hide);
  timer->OnCountingEnd.Subscribe(this, [this] { OnCountingEnd(); });
}

void MissionsPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<MissionsPopupViewEntity>();
  for (const Handle<Node>& item : data.ItemTransforms) AddItem(*item);
  UpdateTimer(data.EndAt);
  SetIsAllCompleted(data.IsAllCompleted);
}

void MissionsPopupView::SetIsAllCompleted(bool isCompleted) {
  availableTomorrowPanel->SetActive(isCompleted);
  itemsParent->SetActive(!isCompleted);
}

void MissionsSuccessCollectPopup::SetData(const PopupEntityBase& entity) {
  amountText->SetText(entity.DataAs<MissionsSuccessViewEntity>().reward->AmountText());
}

void MissionsButtonView::SetViewEntity(const MissionsButtonViewEntity& entity) {
  notificationIndicator->SetNotificationCount(entity.NotificationsAmount);
  timer->StartCounting(entity.EndAt);
}

}  // namespace missions
