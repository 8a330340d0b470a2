/*
 * Moves a scroll view between evenly spaced stops. Init computes them as normalized positions from
 * 0 to 1, an arrow click slides to the neighbouring stop, and scrolling refreshes which arrows are
 * visible. OnCreated has to run before Init, which uses the scroll view found there.
 */
#include "framework/ui/scroll_view_with_arrows.h"

#include <algorithm>

namespace framework {

void ScrollViewWithArrows::OnCreated() {
  scrollRect = GetNode().GetComponent<ui::ScrollView>();
  scrollRect->onScrolled.Subscribe(this, &ScrollViewWithArrows::UpdateArrows);
  leftArrow->onClick.Subscribe(this, &ScrollViewWithArrows::StepLeft);
  rightArrow->onClick.Subscribe(this, &ScrollViewWithArrows::StepRight);
  UpdateArrows();
}

void ScrollViewWithArrows::Init(int startIndex) {
  int items = 0;
  for (const auto& parent : transformsToCount) items += static_cast<int>(parent->GetChildren().size());
  const int count = std::max(items - availableOnScreen, 0);

  // With 8 items and 5 on screen, count is 3, step is 1/3 and the stops are 0, 1/3, 2/3 and 1. If
  // all items fit, 0 is the only stop.
  step = count > 0 ? 1 / static_cast<float>(count) : 0;
  scrollSteps.clear();
  for (int index = 0; index <= count; ++index) scrollSteps.push_back(step * static_cast<float>(index));

  UpdateArrows();
  // The index counts from 1 and is clamped: 1 or less gives the first stop, a large one the last.
  StartAt(scrollSteps[std::clamp(startIndex - 1, 0, count)]).Detach();
}

Task<> ScrollViewWithArrows::StartAt(float position) {
  co_await EndOfFrame();
  scrollRect->SetNormalizedPosition(position);
}

void ScrollViewWithArrows::StepLeft() const {
  const float limit = scrollRect->GetNormalizedPosition() - MIN_DELTA;
  // From 2/3 the window runs from about 0.323 to 0.657 and catches 1/3. MIN_DELTA keeps the
  // current stop out of it despite rounding.
  SlideToFirstStep([&](float position) { return limit - step <= position && position < limit; });
}

void ScrollViewWithArrows::StepRight() const {
  const float limit = scrollRect->GetNormalizedPosition() + MIN_DELTA;
  SlideToFirstStep([&](float position) { return limit < position && position <= limit + step; });
}

void ScrollViewWithArrows::SlideToFirstStep(const std::function<bool(float)>& qualifies) const {
  const auto found = std::find_if(scrollSteps.begin(), scrollSteps.end(), qualifies);
  // If no stop qualifies, as when the list is still empty, the view slides to 0.
  scrollRect->SlideTo(found == scrollSteps.end() ? 0 : *found);
}

void ScrollViewWithArrows::UpdateArrows() const {
  const bool itemsFit = scrollSteps.size() == 1;
  const float position = scrollRect->GetNormalizedPosition();
  leftArrow->GetNode().SetActive(!itemsFit && position > MIN_DELTA);
  rightArrow->GetNode().SetActive(!itemsFit && position < 1 - MIN_DELTA);
}

}  // namespace framework
