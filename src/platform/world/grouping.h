#pragma once

#include "platform/ui/canvas.h"

namespace platform::world {

/// Adds its order to that of everything below it, which moves a whole figure to the front or the back.
class SortingGroup : public Visual {
 public:
  int GetOrder() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }

  void Modify(Appearance& appearance) const override { appearance.order += order; }

  void Fields(auto& field) { field("order", order); }

 private:
  int order = 0;
};

/// A rectangular mask, the size of its node in world units. It cuts its subtree, and any sprite that names it; so
/// scaling it can uncover a sprite that stands still.
class Mask : public ui::Clip {};

}  // namespace platform::world
