/*
 * Lays text out on demand and caches the result. GetLayout is keyed by the box in pixels and
 * GetPreferredSize by the wrapping width, so a resized node is noticed without a call; Invalidate
 * clears both keys when the text, font or font size is set. Layout works in the text's pixels, and
 * sizes are divided back into the node's units.
 */
#include "platform/ui/text.h"

#include "platform/render/painter.h"

namespace platform::ui {

void Text::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  Invalidate();
}

void Text::SetFont(Ref<Font> font) {
  style.font = std::move(font);
  Invalidate();
}

void Text::SetFontSize(float size) {
  format.fontSize = size;
  Invalidate();
}

void Text::Invalidate() {
  laidOutBox.reset();
  measuredWidth.reset();
}

Rect Text::GetBox() const {
  const Rect& rect = GetNode().GetRect();
  return {rect.min * GetPixelsPerUnit(), rect.max * GetPixelsPerUnit()};
}

const TextLayout& Text::GetLayout() const {
  const Rect box = GetBox();
  if (laidOutBox == box) return layout;
  laidOutBox = box;
  if (style.font) {
    layout.Arrange(text, *style.font, format, box);
  } else {
    layout = {};
  }
  return layout;
}

Vec2 Text::GetPreferredSize() const {
  const float width = format.wrap ? GetBox().Size().x : 0;
  if (!style.font || measuredWidth == width) return preferredSize;
  measuredWidth = width;
  const auto measure = [this](float limit) {
    TextLayout trial;
    trial.Arrange(text, *style.font, format, {{}, {limit, 0}});
    return trial.bounds.Size() / GetPixelsPerUnit();
  };
  preferredSize = measure(0);
  // The width stays that of the unwrapped text; only the height comes from wrapping at the node's
  // present width.
  if (width > 0) preferredSize.y = measure(width).y;
  return preferredSize;
}

Rect Text::GetBounds() const {
  if (!GetNode().GetRect().IsEmpty()) return GetNode().GetRect();
  const Rect& bounds = GetLayout().bounds;
  return {bounds.min / GetPixelsPerUnit(), bounds.max / GetPixelsPerUnit()};
}

void Text::Draw(Painter& painter, Color tint) const {
  // The layout is in pixels, so at 100 to the unit the space is scaled by 0.01.
  painter.ScaleSpace(1 / GetPixelsPerUnit());
  PaintText(painter, GetLayout(), style, format.fontSize, GetColor(), tint * GetCrossFade());
}

}  // namespace platform::ui
