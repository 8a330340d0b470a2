#pragma once

#include <limits>

#include "framework/prelude.h"
#include "platform/ui/layout.h"

namespace framework {

/// Sizes its node to its content on every frame, but never beyond a maximum.
class CustomContentSizeFitter : public ui::LayoutController {
 public:
  /// A row or column needs all that it prefers; a text or an image can shrink to nothing.
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode& horizontalFit() { return m_HorizontalFit; }
  FitMode& verticalFit() { return m_VerticalFit; }

  void Fields(auto& field) {
    field("maxWidth", maxWidth);
    field("maxHeight", maxHeight);
    field("horizontalFit", m_HorizontalFit);
    field("verticalFit", m_VerticalFit);
  }

 private:
  void FitSelf() override;
  void Fit(ui::Axis axis, FitMode mode) const;

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
  float maxWidth = std::numeric_limits<float>::max();
  float maxHeight = std::numeric_limits<float>::max();
};

}  // namespace framework
