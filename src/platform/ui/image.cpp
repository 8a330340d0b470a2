/*
 * Works out the rectangle an image covers and how much of it is filled, then paints the sprite
 * there in the product of its own, cross-fade and inherited colours.
 */
#include "platform/ui/image.h"

#include "platform/render/sprite_painting.h"

namespace platform::ui {
namespace {

Rect FilledPart(FillFrom side, float amount) {
  Rect part = kWhole;
  if (side == FillFrom::Left) part.max.x = amount;
  if (side == FillFrom::Right) part.min.x = 1 - amount;
  if (side == FillFrom::Bottom) part.max.y = amount;
  if (side == FillFrom::Top) part.min.y = 1 - amount;
  return part;
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  Node& node = GetNode();
  // Anchors can make the rectangle differ from the set size, so only the difference is applied:
  // size 0, rectangle 300 and sprite 100 give -200.
  node.SetSize(node.GetSize() + sprite->GetSize() - node.GetRect().Size());
}

Rect Image::GetBounds() const {
  const Rect& rect = GetNode().GetRect();
  if (!sprite) return rect;
  const Vec2 room = rect.Size(), size = sprite->GetSize();
  if (room == Vec2{}) return AroundPivot(size, GetNode().GetPivot());
  if (!keepAspect) return rect;
  // The smaller ratio fits both ways: a 50x50 sprite in 200x100 becomes 100x100.
  return AroundPivot(size * std::min(room.x / size.x, room.y / size.y), GetNode().GetPivot());
}

void Image::Draw(Painter& painter, Color tint) const {
  PaintSprite(painter, sprite, GetBounds(),
              {GetColor() * GetCrossFade() * tint, additive, FilledPart(fillFrom, Clamp01(fillAmount)), borderScale});
}

}  // namespace platform::ui
