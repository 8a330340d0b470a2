/*
 * Draws the loading progress and applies a config's sprites, and makes the view from its template.
 * New progress goes through a short tween, whose steps end in `ShowProgress`, the one place that
 * sets bar and text.
 */
#include "core/startup/loading_view.h"

#include "framework/loading/loading_view_config.h"
#include "platform/text/format.h"

namespace core {
namespace {

constexpr auto kProgressTweenTime = 150ms;

// True only if the sprite was set; a missing image or sprite leaves the template's look.
bool Dress(const Handle<ui::Image>& image, const Ref<Sprite>& sprite) {
  if (!image || !sprite) return false;
  image->SetSprite(sprite);
  return true;
}

}  // namespace

void LoadingView::SetViewEntity(const LoadingViewEntity& entity) {
  // Two running tweens would both write the bar. The new one starts from the fill on screen: if
  // 0.5 shows when 0.9 arrives, it runs from 0.5 to 0.9 without a jump.
  tweenToProgress.Kill();
  tweenToProgress = anim::TweenValue(*this, progressBarFillerImage->GetFillAmount(), entity.CurrentProgress,
                                     kProgressTweenTime, [this](float progress) { ShowProgress(progress); });
}

void LoadingView::SetConfig(const LoadingViewConfig& config) {
  if (Dress(backgroundImage, config.Background)) {
    backgroundImage->GetNode().SetActive(true);
    fader->SetActive(true);
    defaultEnvironment->SetActive(false);
  }
  Dress(progressBarBackgroudImage, config.ProgressBarBackground);
  Dress(progressBarFillerImage, config.ProgressBarFiller);
  Dress(progressBarForegroudImage, config.ProgressBarForeground);
}

void LoadingView::ShowProgress(float progress) {
  progressBarFillerImage->SetFillAmount(progress);
  // The cast cuts off decimals, so 0.456 reads 45%, and the clamp keeps 1.2 at 100%.
  progressBarText->SetText(Format("{0}%", static_cast<int>(Clamp01(progress) * 100)));
}

Task<Handle<ILoadingView>> PreloaderViewFactory::CreateAsync(CancellationToken token) {
  const auto source = co_await LoadAsset<Template>(kDefaultLoaderViewKey, token);
  co_return source ? sceneObjectHelper->InstantiateTemplate(source)->GetComponent<ILoadingView>() : nullptr;
}

}  // namespace core
