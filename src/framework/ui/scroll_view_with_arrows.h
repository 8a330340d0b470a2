#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace framework {

/// Two arrows that step the horizontal scroll view of the same node by one item, and hide at its ends.
class ScrollViewWithArrows : public Component {
 public:
  void Fields(auto& field) {
    field("leftArrow", leftArrow);
    field("rightArrow", rightArrow);
    field("transformsToCount", transformsToCount);
    field("availableOnScreen", availableOnScreen);
  }

  /// Counts the items, so call it once they are in place. At the end of the frame the view begins one item before
  /// `startIndex`.
  void Init(int startIndex);

 private:
  static constexpr float MIN_DELTA = 0.01f;

  void OnCreated() override;

  Task<> StartAt(float position);
  void StepLeft() const;
  void StepRight() const;
  void SlideToFirstStep(const std::function<bool(float)>& qualifies) const;
  void UpdateArrows() const;

  Handle<ui::Button> leftArrow;
  Handle<ui::Button> rightArrow;
  std::vector<Handle<Node>> transformsToCount;  // the parents of the items
  int availableOnScreen = 0;

  Handle<ui::ScrollView> scrollRect;
  std::vector<float> scrollSteps;
  float step = 0;
};

}  // namespace framework
