/*
 * Keeps sprites and glyphs in two atlases and fills them as drawing asks for them. A request for a
 * sprite picks a halved copy by its width on the screen; one without a texture may have to wait
 * for background decoding and for the frame's upload allowance, while another copy stands in.
 * BeginFrame belongs before the drawing: it removes what has been released, renews the allowance
 * and counts down how long decoded pixels are kept.
 */
#include "platform/render/texture_cache.h"

#include "platform/device/background_work.h"
#include "platform/log/log.h"
#include "platform/render/glyph_effects.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

constexpr int kPageSide = 1024;
// A few milliseconds.
constexpr int kUploadedPixelsPerFrame = 1'000'000;
// Long enough for a popup to spring in, through the smaller copies of its sprites.
constexpr int kFramesDecoded = 30;
// Sizes pile up as the window is resized; beyond this many pages the glyphs start afresh.
constexpr int kMaxGlyphPages = 16;
// Filtering between neighbouring pixels stays smooth down to about half size.
constexpr float kMaxReduction = 2.4f;

/// `profile` gives the coverage for a distance from the rim, which is 1 at the centre.
Bitmap MakeDisc(float (*profile)(float)) {
  constexpr int kSide = 64;
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} / (kSide / 2) - Vec2{1, 1};
      const auto coverage = static_cast<uint8_t>(255 * Clamp01(profile(Clamp01(1 - offset.Length()))));
      bitmap.At(x, y) = {coverage, coverage, coverage, coverage};
    }
  }
  return bitmap;
}

}  // namespace

bool IsBackdrop(PixelSize size) {
  return size.width >= kDesignSize.x && size.width * kDesignSize.y == size.height * kDesignSize.x;
}

const AtlasRegion& TextureCache::SpriteEntry::Sharpest() const {
  // The search stops short of the last copy, so that there is a region to return even when none
  // has a texture.
  return *std::find_if(halvings.begin(), halvings.end() - 1, [](const AtlasRegion& region) { return region.texture; });
}

TextureCache::TextureCache(SDL_Renderer* device, Ref<IBackgroundWork> work)
    : work(std::move(work)), spriteAtlas(device, kPageSide), glyphAtlas(device, kPageSide) {}

const AtlasRegion& TextureCache::GetSprite(const Ref<Sprite>& sprite, float screenWidth) {
  const auto [found, isNew] = sprites.try_emplace(sprite.get());
  SpriteEntry& entry = found->second;
  if (isNew) entry.sprite = sprite;

  const PixelSize size = sprite->GetPixelSize();
  size_t halvings = 0;
  // A picture 1000 wide drawn 150 wide has a limit of 360: 1000 and 500 exceed it, 250 does not,
  // so the quarter-size copy is used.
  while (halvings + 1 < entry.halvings.size() && (size.width >> halvings) > screenWidth * kMaxReduction) {
    ++halvings;
  }
  AtlasRegion& region = entry.halvings[halvings];
  if (region.texture || entry.isDamaged) return region;
  if (!MayUploadNow(sprite, entry)) return entry.Sharpest();
  try {
    region = Upload(*sprite, halvings);
    entry.framesDecoded = halvings == 0 ? 0 : kFramesDecoded;
    if (halvings == 0) sprite->DropPixels();
  } catch (const std::exception& error) {
    entry.isDamaged = true;
    LogError(std::string("A sprite cannot be drawn: ") + error.what());
  }
  return region;
}

bool TextureCache::MayUploadNow(const Ref<Sprite>& sprite, SpriteEntry& entry) {
  if (!work || IsBackdrop(sprite->GetPixelSize())) return true;
  if (entry.decoding && !entry.decoding->IsDone()) return false;

  // Decoding takes milliseconds even for a small picture, and a frame of a window has none to spare.
  if (entry.framesDecoded == 0) {
    // The captured reference keeps the sprite alive while another thread decodes it.
    entry.decoding = work->Perform([sprite] {
      try {
        sprite->GetPixels();
      } catch (const std::exception&) {  // the upload fails in the same way, and reports it
      }
    });
    entry.framesDecoded = kFramesDecoded;
    return false;
  }
  // Checked before subtracting, so a picture larger than what is left still goes through:
  // 1,500,000 pixels take a fresh allowance to -500,000, and the next sprite waits for another
  // frame.
  if (pixelsToUpload <= 0) return false;
  pixelsToUpload -= sprite->GetPixelSize().width * sprite->GetPixelSize().height;
  return true;
}

AtlasRegion TextureCache::Upload(Sprite& sprite, size_t halvings) {
  if (halvings == 0) return spriteAtlas.Add(sprite.GetPixels());
  Bitmap smaller = sprite.GetPixels().Halved();
  while (--halvings > 0) smaller = smaller.Halved();
  return spriteAtlas.Add(smaller);
}

const GlyphRegion& TextureCache::GetGlyph(const Ref<Font>& font, GlyphStyle style, char32_t character) {
  FontEntry& entry = fonts[font.get()];
  const auto [found, isNew] = entry.glyphs.try_emplace({style, character});
  // Glyphs without ink are stored as well, so that they are not rasterized at every request.
  if (!isNew) return found->second;

  entry.font = font;
  const GlyphBitmap plain = font->Rasterize(character, style.pixelsPerEm);
  if (plain.bitmap.IsEmpty()) return found->second;
  const auto [bitmap, penX, penY] = SpreadGlyph(plain, style.spread, style.blur);
  // Bitmap rows count down and ems count up: with the pen at row 40 of 50 and 50 pixels per em,
  // the glyph reaches from -0.2 to 0.8.
  const auto inEms = [&](int x, int y) { return Vec2{float(x - penX), float(penY - y)} / float(style.pixelsPerEm); };
  return found->second = {glyphAtlas.Add(bitmap), {inEms(0, bitmap.height), inEms(bitmap.width, 0)}};
}

const AtlasRegion& TextureCache::GetDisc() {
  // Coverage is full from 0.4 of the way in from the rim; MakeDisc clamps the rest.
  if (!disc.texture) disc = spriteAtlas.Add(MakeDisc([](float depth) { return depth * 2.5f; }));
  return disc;
}

const AtlasRegion& TextureCache::GetGlow() {
  if (!glow.texture) glow = spriteAtlas.Add(MakeDisc([](float depth) { return depth * depth; }));
  return glow;
}

void TextureCache::BeginFrame() {
  // Released sprites go first, since lock() below would give null for them.
  Sweep();
  pixelsToUpload = kUploadedPixelsPerFrame;
  for (auto& [key, entry] : sprites) {
    // The countdown waits for the decoding, so a slow one does not use up its frames.
    if (entry.framesDecoded == 0 || (entry.decoding && !entry.decoding->IsDone())) continue;
    if (--entry.framesDecoded == 0) entry.sprite.lock()->DropPixels();
  }
}

void TextureCache::Sweep() {
  std::erase_if(sprites, [this](const auto& item) {
    if (!item.second.sprite.expired()) return false;
    for (const AtlasRegion& region : item.second.halvings) {
      if (region.texture) spriteAtlas.Remove(region);
    }
    return true;
  });

  const auto isReleased = [](const auto& item) { return item.second.font.expired(); };
  if (glyphAtlas.CountTextures() > kMaxGlyphPages || std::any_of(fonts.begin(), fonts.end(), isReleased)) {
    // The regions in the font entries lie in the glyph atlas, so both are emptied together, even
    // if only one font was released.
    fonts.clear();
    glyphAtlas.Clear();
  }
}

}  // namespace platform
