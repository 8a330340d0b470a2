#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "platform/math/rect.h"
#include "platform/render/atlas.h"
#include "platform/render/font.h"
#include "platform/render/sprite.h"

namespace platform {

/// One rendering of a font; the measures are in pixels of the texture.
struct GlyphStyle {
  int pixelsPerEm = 0;
  float spread = 0;
  float blur = 0;

  auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphRegion {
  /// Without a texture for a glyph that has no ink.
  AtlasRegion region;
  /// In ems, from the pen.
  Rect bounds;
};

/// Puts sprites and glyphs into textures when they are first drawn, and takes them out when they have been released.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* device);

  /// `screenWidth` is how many pixels the whole sprite would cover: a halved copy serves where it is drawn much
  /// smaller than it is. A damaged sprite is logged once, and has no texture.
  const AtlasRegion& GetSprite(const Ref<Sprite>& sprite, float screenWidth);
  const GlyphRegion& GetGlyph(const Ref<Font>& font, GlyphStyle style, char32_t character);

  /// White discs for lines: one with a soft edge, and one that fades from its centre.
  const AtlasRegion& GetDisc();
  const AtlasRegion& GetGlow();

  /// Between frames only: it invalidates the regions.
  void Sweep();
  int CountTextures() const { return spriteAtlas.CountTextures() + glyphAtlas.CountTextures(); }
  int CountSprites() const { return static_cast<int>(sprites.size()); }

 private:
  struct SpriteEntry {
    std::weak_ptr<Sprite> sprite;
    std::array<AtlasRegion, 4> halvings;
    bool isDamaged = false;
  };
  struct FontEntry {
    std::weak_ptr<Font> font;
    std::map<std::pair<GlyphStyle, char32_t>, GlyphRegion> glyphs;
  };

  AtlasRegion Upload(Sprite& sprite, size_t halvings);

  Atlas spriteAtlas;
  Atlas glyphAtlas;
  std::unordered_map<const Sprite*, SpriteEntry> sprites;
  std::unordered_map<const Font*, FontEntry> fonts;
  AtlasRegion disc;
  AtlasRegion glow;
};

}  // namespace platform
