#pragma once

#include "platform/ui/text.h"

namespace platform::world {

/// A text among the world's sprites, outside any canvas. Its node's size is in units, but its font size, outline and
/// shadow are in pixels. A `Handle<ui::Text>` can hold either kind.
class WorldText : public ui::Text {
 public:
  int GetOrder() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }

  bool Place(Appearance& appearance) const override {
    appearance.order += order;
    return true;
  }

  void Fields(auto& field) {
    ui::Text::Fields(field);
    field("order", order);
  }

 protected:
  float GetPixelsPerUnit() const override { return kPixelsPerUnit; }

 private:
  int order = 0;
};

}  // namespace platform::world
