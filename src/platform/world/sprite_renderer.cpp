/*
 * Draws a sprite over its node's rectangle, or at its own size around the pivot when the node has
 * none.
 */
#include "platform/world/sprite_renderer.h"

#include "platform/render/sprite_painting.h"

namespace platform::world {

bool SpriteRenderer::Place(Appearance& appearance) const {
  appearance.order += order;
  // A mask that is inactive or disabled cuts nothing here.
  if (mask && mask->IsActiveAndEnabled()) mask->Modify(appearance);
  return sprite != nullptr;
}

Rect SpriteRenderer::GetBounds() const {
  const Node& node = GetNode();
  if (!sprite || node.GetRect().Size() != Vec2{}) return node.GetRect();
  // At 100 pixels to the unit, a sprite of 200 by 100 takes 2 by 1 units.
  return AroundPivot(sprite->GetSize() / kPixelsPerUnit, node.GetPivot());
}

void SpriteRenderer::Draw(Painter& painter, Color tint) const {
  PaintSprite(painter, sprite, GetBounds(), {GetColor() * tint, additive, kWhole, 1 / kPixelsPerUnit});
}

}  // namespace platform::world
