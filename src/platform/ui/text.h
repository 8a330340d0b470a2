#pragma once

#include <optional>
#include <string>

#include "platform/render/font.h"
#include "platform/render/sprite.h"
#include "platform/render/text_painting.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

/// A label in the node's rectangle, which it shrinks to fit; a side of 0 sets no limit. "\n" breaks a line, and
/// "<sprite=0>" shows the inline sprite. It is laid out when it is next needed after a change, and needs no window.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string newText);

  void SetFont(Ref<Font> font);
  float GetFontSize() const { return format.fontSize; }
  void SetFontSize(float size);

  /// In pixels from the node's origin. Empty without a font.
  const TextLayout& GetLayout() const;

  Vec2 GetPreferredSize() const override;
  Rect GetBounds() const override;
  void Draw(Painter& painter, Color tint) const override;

  void Fields(auto& field) {
    Graphic::Fields(field);
    field("text", text);
    field("font", style.font);
    field("fontSize", format.fontSize);
    field("align", format.align);
    field("verticalAlign", format.verticalAlign);
    field("wrap", format.wrap);
    field("shrink", format.shrink);
    field("lineHeight", format.lineHeight);
    field("letterSpacing", format.letterSpacing);
    field("gradient", style.gradient);
    field("outline", style.outline);
    field("outlineColor", style.outlineColor);
    field("shadow", style.shadow);
    field("shadowBlur", style.shadowBlur);
    field("shadowColor", style.shadowColor);
    field("inlineSprite", style.inlineSprite);
  }

 protected:
  /// How many of the text's pixels make one unit of the node's space.
  virtual float GetPixelsPerUnit() const { return 1; }

 private:
  void Invalidate();
  Rect GetBox() const;

  std::string text;
  TextFormat format;
  TextStyle style;

  mutable TextLayout layout;
  mutable std::optional<Rect> laidOutBox;
  mutable Vec2 preferredSize;
  mutable std::optional<float> measuredWidth;
};

}  // namespace platform::ui
