#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "platform/async/task.h"
#include "platform/math/rect.h"
#include "platform/render/atlas.h"
#include "platform/render/font.h"
#include "platform/render/sprite.h"

namespace platform {

class IBackgroundWork;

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

/// A picture of the screen's shape and at least its size. The screen would flash if it came late, so it is decoded
/// while it loads, and never put off.
bool IsBackdrop(PixelSize size);

/// Puts sprites and glyphs into textures when they are first drawn, and takes them out when they have been released.
class TextureCache {
 public:
  /// With `work`, sprites are decoded in the background and a frame uploads only so much, so that a sprite appears a
  /// frame or a few later. Without, every frame is complete, however long that takes.
  TextureCache(SDL_Renderer* device, Ref<IBackgroundWork> work);

  /// `screenWidth` is how many pixels the whole sprite would cover: a halved copy serves where it is drawn much
  /// smaller than it is. A damaged sprite is logged once, and has no texture; nor has one that is not ready yet.
  const AtlasRegion& GetSprite(const Ref<Sprite>& sprite, float screenWidth);
  const GlyphRegion& GetGlyph(const Ref<Font>& font, GlyphStyle style, char32_t character);

  /// White discs for lines: one with a soft edge, and one that fades from its centre.
  const AtlasRegion& GetDisc();
  const AtlasRegion& GetGlow();

  void BeginFrame();
  /// Between frames only: it invalidates the regions.
  void Sweep();
  int CountTextures() const { return spriteAtlas.CountTextures() + glyphAtlas.CountTextures(); }
  int CountSprites() const { return static_cast<int>(sprites.size()); }

 private:
  struct SpriteEntry {
    std::weak_ptr<Sprite> sprite;
    std::array<AtlasRegion, 4> halvings;
    /// Until it is done, the sprite's pixels are another thread's.
    std::optional<Task<>> decoding;
    /// For how many more frames the sprite keeps its decoded pixels.
    int framesDecoded = 0;
    bool isDamaged = false;

    const AtlasRegion& Sharpest() const;
  };
  struct FontEntry {
    std::weak_ptr<Font> font;
    std::map<std::pair<GlyphStyle, char32_t>, GlyphRegion> glyphs;
  };

  bool MayUploadNow(const Ref<Sprite>& sprite, SpriteEntry& entry);
  AtlasRegion Upload(Sprite& sprite, size_t halvings);

  Ref<IBackgroundWork> work;
  /// What is left of this frame's allowance, in pixels.
  int pixelsToUpload = 0;
  Atlas spriteAtlas;
  Atlas glyphAtlas;
  std::unordered_map<const Sprite*, SpriteEntry> sprites;
  std::unordered_map<const Font*, FontEntry> fonts;
  AtlasRegion disc;
  AtlasRegion glow;
};

}  // namespace platform
