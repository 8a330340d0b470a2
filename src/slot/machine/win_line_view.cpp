/*
 * Shows a win line by fading a polyline in and out; `SetupWinLineIcons` only stores points and
 * colour, which `Animate` then draws, so it has to come first.
 */
#include "slot/machine/win_line_view.h"

namespace slot {

void WinLineFromAlphaViewAnimation::OnCreated() {
  lineRenderer = GetNode().GetComponent<world::Polyline>();
  if (lineRenderer) lineRenderer->SetEnabled(false);
}

void WinLineFromAlphaViewAnimation::SetupWinLineIcons(std::vector<Vec2> points, Color color) {
  winLineIconPositions = std::move(points);
  targetColor = color;
}

Task<> WinLineFromAlphaViewAnimation::Animate(CancellationToken token) {
  if (!lineRenderer) co_return;
  token = LinkTokens(token, skipped.Token());
  // Cancelling ends only the wait below, so an earlier show's tween may still be writing the
  // alpha.
  tweener.Kill();
  SetAlpha(0);
  if (!co_await UnlessCancelled(EndOfFrame(token))) co_return;

  lineRenderer->SetPoints(winLineIconPositions);
  lineRenderer->SetEnabled(true);
  tweener = anim::Sequence(*this).Append(Fade(0, 1)).AppendInterval(waitAfterDrawingTime).Append(Fade(1, 0));
  // The tween runs on its own; this wait matches its length, 3 + 2 + 3 = 8 seconds by default.
  co_await UnlessCancelled(Delay(duration + waitAfterDrawingTime + duration, token));
}

void WinLineFromAlphaViewAnimation::Skip() {
  skipped.Cancel();
  tweener.Kill();
  GetNode().Destroy();
}

anim::Tween WinLineFromAlphaViewAnimation::Fade(float from, float to) {
  return anim::TweenValue(*this, from, to, duration, [this](float alpha) { SetAlpha(alpha); });
}

void WinLineFromAlphaViewAnimation::SetAlpha(float alpha) {
  const Color color{targetColor.r, targetColor.g, targetColor.b, alpha};
  lineRenderer->SetColors(color, color);
}

}  // namespace slot
