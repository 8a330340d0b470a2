/*
 * Sets a node's length from its preferred content size, one axis after the other, and then caps
 * it.
 */
#include "framework/ui/custom_content_size_fitter.h"

namespace framework {

void CustomContentSizeFitter::FitSelf() {
  // The width first: a text's height depends on it.
  Fit(ui::Axis::Horizontal, m_HorizontalFit);
  Fit(ui::Axis::Vertical, m_VerticalFit);
}

void CustomContentSizeFitter::Fit(ui::Axis axis, FitMode mode) const {
  if (mode == FitMode::Unconstrained) return;
  Node& node = GetNode();
  const bool canShrink = mode == FitMode::MinSize && !node.GetComponent<ui::LinearLayout>();
  const Vec2 content = canShrink ? Vec2() : ui::GetPreferredSize(node);
  ui::SetLength(node, axis, axis == ui::Axis::Horizontal ? content.x : content.y);
  // Caps both lengths whichever axis was fitted, so one constrained axis is enough to limit the
  // other too. With both unconstrained, nothing is capped.
  node.SetSize({std::min(node.GetSize().x, maxWidth), std::min(node.GetSize().y, maxHeight)});
}

}  // namespace framework
