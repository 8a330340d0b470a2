/*
 * Draws a laid-out text in passes over its glyphs: shadow, then outline, then letters, so that one
 * letter's outline does not cover its neighbour's face. Each pass asks the texture cache for
 * glyphs of one style and scales their bounds from ems to the layout's size. Inline sprites are
 * left out of these passes and drawn last.
 */
#include "platform/render/text_painting.h"

#include "platform/render/painter.h"
#include "platform/render/sprite_painting.h"

namespace platform {
namespace {

/// Glyphs are rendered at up to twice their size on the screen, which keeps them sharp wherever they land between
/// pixels. Sizes come in steps, and a node's scale in coarser ones, so that an animation does not render new glyphs
/// every frame.
int ChoosePixelsPerEm(const Painter& painter, float fontSize) {
  const float nodeScale = std::clamp(painter.GetPixelsPerUnit() / painter.GetWindowScale(), 0.5f, 4.f);
  // Rounding the exponent takes the node's scale to a power of two: 1.3 counts as 1, and 1.5 as 2.
  const float onScreen = fontSize * painter.GetWindowScale() * std::exp2(std::round(std::log2(nodeScale)));
  // 28 pixels on the screen ask for 56, which the steps below bring down to 53. At 100 pixels the
  // factor of 2 gives way to 128.
  const float wanted = std::clamp(std::min(onScreen * 2, std::max(onScreen * 1.2f, 128.f)), 8.f, 256.f);
  return static_cast<int>(std::exp2(std::floor(std::log2(wanted) * 4) / 4));
}

/// Draws a glyph in horizontal bands, one between each two colours of the gradient.
void PaintGradient(Painter& painter, const AtlasRegion& picture, const Rect& target, float baseline, float capHeight,
                   const std::vector<Color>& gradient, Color color) {
  // The division by this needs two colours or more; PaintText draws shorter gradients in one
  // colour.
  const size_t last = gradient.size() - 1;
  const auto heightOf = [&](size_t stop) { return baseline + capHeight * (1 - float(stop) / float(last)); };
  for (size_t band = 0; band < last; ++band) {
    // The outer bands reach to the edges of the glyph, so accents and descenders are drawn too,
    // and the clamp below gives them the first and last colours.
    const float top = band == 0 ? target.max.y : std::min(target.max.y, heightOf(band));
    const float bottom = band + 1 == last ? target.min.y : std::max(target.min.y, heightOf(band + 1));
    if (top <= bottom) continue;
    const auto corner = [&](float side, float y) {
      const float along = Clamp01((heightOf(band) - y) / (heightOf(band) - heightOf(band + 1)));
      return Painter::Corner{{Lerp(target.min.x, target.max.x, side), y},
                             {side, (y - target.min.y) / target.Size().y},
                             Lerp(gradient[band], gradient[band + 1], along) * color};
    };
    painter.DrawQuad(picture, {corner(0, bottom), corner(1, bottom), corner(1, top), corner(0, top)});
  }
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, float fullSize, Color color,
               Color tint) {
  // The letters' alpha moves into the tint, so that outline and shadow fade with them and it is
  // not applied twice.
  tint.a *= std::exchange(color.a, 1);
  if (layout.glyphs.empty() || tint.a <= 0) return;
  const float size = layout.fontSize, capHeight = style.font->GetCapHeight() * size;
  fullSize = std::max(fullSize, size);
  const int pixelsPerEm = ChoosePixelsPerEm(painter, size);
  // Steps of half a texture pixel limit the number of glyph styles: an outline of 3 at a full size
  // of 30 is 5.3 pixels at 53 per em, and becomes 5.5.
  const auto inTexture = [&](float length) { return std::round(Clamp01(length / fullSize) * pixelsPerEm * 2) / 2; };

  const auto forEachGlyph = [&](float spread, float blur, Vec2 offset, auto paint) {
    const GlyphStyle rendering{pixelsPerEm, inTexture(spread), inTexture(blur)};
    for (const auto& [character, pen] : layout.glyphs) {
      if (character == TextLayout::kInlineSprite) continue;
      const auto& [picture, bounds] = painter.GetTextures().GetGlyph(style.font, rendering, character);
      const Vec2 origin = pen + offset * (size / fullSize);
      if (picture.texture) paint(picture, Rect{origin + bounds.min * size, origin + bounds.max * size}, pen.y);
    }
  };
  const auto plain = [&](Color ink) {
    return [&painter, ink](const AtlasRegion& picture, const Rect& target, float) {
      painter.DrawRect(picture, target, kWhole, ink);
    };
  };

  if (style.shadow != Vec2{})
    forEachGlyph(style.outline, style.shadowBlur, style.shadow, plain(style.shadowColor * tint));
  if (style.outline > 0) forEachGlyph(style.outline, 0, {}, plain(style.outlineColor * tint));
  if (style.gradient.size() < 2) {
    forEachGlyph(0, 0, {}, plain(color * tint));
  } else {
    forEachGlyph(0, 0, {}, [&](const AtlasRegion& picture, const Rect& target, float baseline) {
      PaintGradient(painter, picture, target, baseline, capHeight, style.gradient, color * tint);
    });
  }

  const float side = TextLayout::kInlineSpriteSize * size;
  for (const auto& [character, pen] : layout.glyphs) {
    if (character != TextLayout::kInlineSprite || !style.inlineSprite) continue;
    // Centres the picture on the capitals: at size 20, with capitals 14 high, its side is 21 and
    // it starts 3.5 below the baseline.
    const Vec2 corner = pen + Vec2{0, (capHeight - side) / 2};
    PaintSprite(painter, style.inlineSprite, {corner, corner + Vec2{side, side}}, {tint});
  }
}

}  // namespace platform
