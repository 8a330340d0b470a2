#pragma once

#include "platform/render/sprite.h"
#include "platform/world/grouping.h"

namespace platform::world {

/// A sprite in the world, at 100 pixels to the unit. On a node with a size (in units) it fills that, in nine slices if
/// it has a border. Higher orders are in front; within one order, what comes later in the tree is.
class SpriteRenderer : public Drawable {
 public:
  const Ref<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> newSprite) { sprite = std::move(newSprite); }
  void SetAdditive(bool value) { additive = value; }

  int GetOrder() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }

  bool Place(Appearance& appearance) const override;
  Rect GetBounds() const override;
  void Draw(Painter& painter, Color tint) const override;

  void Fields(auto& field) {
    Drawable::Fields(field);
    field("sprite", sprite);
    field("order", order);
    field("additive", additive);
    field("mask", mask);
  }

 private:
  Ref<Sprite> sprite;
  int order = 0;
  bool additive = false;
  Handle<Mask> mask;
};

}  // namespace platform::world
