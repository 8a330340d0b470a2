/*
 * Shows the three popups of the rating flow and turns what the player does into a result. Each
 * controller begins a showing, loads its template under the showing's token, opens the view and
 * waits until it has closed. The answer travels in a small shared object that the view's confirm
 * handler fills before it hides the popup, so a popup closed in another way leaves the default:
 * not confirmed, or not answered.
 */
#include "rateus/rate_us_popups.h"

#include <algorithm>

#include "platform/anim/tween.h"

namespace rateus {

void StartRateUsPopupView::OnCreated() {
  confirmButton->onClick.Subscribe(this, [this] { OnConfirm(); });
}

Task<Ref<Template>> StartRateUsPopupLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<StartRateUsPopupView>(kStartPopupKey, token);
}

Task<bool> StartRateUsPopupViewManager::ShowPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const Ref<Template> popup = co_await loader->LoadPopupAsset(showing.Token());
  const auto popupView = co_await OpenPopupView<StartRateUsPopupView, OpenPopupQueueRequest>(showing, popup);
  if (!popupView) co_return false;

  // Shared with the handler, which holds its own reference and so does not depend on this
  // coroutine's frame.
  const auto confirmed = Make<bool>(false);
  popupView->OnConfirm.Subscribe([confirmed, popupView] {
    *confirmed = true;
    popupView->Hide();
  });
  co_await showing.Closed();
  co_return *confirmed;
}

void StepRateUsPopupView::CountStars(int32_t count) {
  // With five stars in the template, 7 becomes 5 and -1 becomes 0, so the loop in RaiseConfirm
  // stays within the list.
  RaiseConfirm(std::clamp(count, 0, static_cast<int32_t>(stars.size()))).Detach();
}

Task<> StepRateUsPopupView::RaiseConfirm(int32_t count) {
  // Locked before the first wait, so that a second tap cannot start another confirmation.
  for (const auto& button : starsButtons) button->SetInteractable(false);
  for (int32_t i = 0; i < count; ++i) {
    // Scaled to nothing before it is made active, or the star would flash at full size.
    stars[i]->SetScale(0);
    stars[i]->SetActive(true);
    anim::ScaleTo(*stars[i], {1, 1}, 0.5s).SetEase(anim::Ease::OutBack);
  }
  // The stars take half a second to grow, which leaves another half to look at them.
  co_await Delay(1s, DestroyToken());
  if (!IsHidden()) OnConfirm(count);
}

Task<Ref<Template>> StepRateUsPopupLoader::LoadPopupAsset(StepType stepType, CancellationToken token) {
  // An enum value beyond the table makes at() throw instead of reading past its end.
  return LoadComponentFromAssetObject<StepRateUsPopupView>(kStepPopupKeys.at(static_cast<size_t>(stepType)), token);
}

Task<StepCompleteEntity> StepRateUsPopupViewManager::ShowPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const Ref<Template> popup = co_await loader->LoadPopupAsset(stepType, showing.Token());
  const auto popupView = co_await OpenPopupView<StepRateUsPopupView, OpenPopupQueueRequest>(showing, popup);
  if (!popupView) co_return {};

  const auto answer = Make<StepCompleteEntity>();
  popupView->OnConfirm.Subscribe([answer, popupView](int32_t count) {
    *answer = {.isSuccess = true, .starsCount = count};
    popupView->Hide();
  });
  co_await showing.Closed();
  co_return *answer;
}

void FinishRateUsPopupView::SetData(const PopupEntityBase& entity) {
  winAmount->SetText(entity.DataAs<FinishRateUsPopupViewEntity>().winAmountText);
}

Task<Ref<Template>> FinishRateUsPopupLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<FinishRateUsPopupView>(kFinishPopupKey, token);
}

Task<> FinishRateUsPopupViewManager::ShowPopup(uint64_t winAmount, CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const Ref<Template> popup = co_await loader->LoadPopupAsset(showing.Token());
  const FinishRateUsPopupViewEntity entity{numberFormatter->Format(winAmount)};
  co_await OpenPopupView<FinishRateUsPopupView, OpenPopupQueueRequest>(showing, popup, entity);
  co_await showing.Closed();
}

}  // namespace rateus
