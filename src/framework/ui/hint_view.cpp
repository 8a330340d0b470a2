/*
 * Runs a hint by chaining tweens: the one from ShowHint ends in HideHint, whose delayed tween ends
 * in HideImmediately. The node's active flag is what tells whether a hint is showing. A group
 * subscribes to OnShow and hides its other active hints before the new one appears.
 */
#include "framework/ui/hint_view.h"

namespace framework {
namespace {

constexpr Seconds kScaleTime = 500ms;

}  // namespace

void HintView::ShowHint(const std::string& text) {
  Node& node = GetNode();
  if (node.IsActive()) return;
  OnShow(this);
  node.SetActive(true);
  node.SetScale({0, node.GetScale().y});
  hintText->SetText(text);
  showTweener = anim::ScaleXTo(node, 1, kScaleTime).OnComplete(this, &HintView::HideHint);
}

void HintView::HideHint() {
  // A hide that is already pending keeps its delay; a second call neither restarts it nor adds a
  // rival tween.
  if (!GetNode().IsActive() || hideTweener.IsActive()) return;
  hideTweener = anim::ScaleXTo(GetNode(), 0, kScaleTime).SetDelay(delayBeforeHide);
  hideTweener.OnComplete(this, &HintView::HideImmediately);
}

void HintView::HideImmediately() {
  // Both tweens are stopped, so neither goes on scaling a hint that was hidden early.
  showTweener.Kill();
  hideTweener.Kill();
  GetNode().SetActive(false);
}

void HintView::OnDestroyed() {
  showTweener.Complete();
  hideTweener.Complete();
}

void HintViewGroup::OnCreated() {
  for (const auto& hint : linkedHints) hint->OnShow.Subscribe(this, &HintViewGroup::HideOthers);
}

void HintViewGroup::HideOthers(const Handle<HintView>& showing) const {
  for (const auto& hint : linkedHints) {
    if (hint && hint != showing && hint->IsActiveAndEnabled()) hint->HideImmediately();
  }
}

}  // namespace framework
