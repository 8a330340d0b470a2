#include "platform/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/sdl.h"

namespace platform {
namespace {

// The library measures in whole pixels: at this size they are the font's own units.
constexpr int kMeasuringSize = 1000;

float MeasureRun(TTF_Font* face, std::initializer_list<char32_t> characters) {
  // The bars at both ends keep the letters' overhang out of the width, and the non-joiners keep ligatures out.
  constexpr char16_t kNonJoiner = 0x200C;
  std::u16string run{u'|', kNonJoiner};
  for (char32_t character : characters) run += {static_cast<char16_t>(character), kNonJoiner};
  run += u"|";
  int width = 0;
  TTF_SizeUNICODE(face, reinterpret_cast<const Uint16*>(run.c_str()), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

}  // namespace

void Font::FaceCloser::operator()(TTF_Font* face) const {
  TTF_CloseFont(face);
  TTF_Quit();
}

Font::Font(std::string file) : file(std::move(file)), measuringFace(Open()) {}

Font::~Font() = default;

Font::Face Font::Open() const {
  if (TTF_Init() != 0) ThrowSdlError("Cannot start the font library");
  TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, kMeasuringSize);
  if (!face) {
    TTF_Quit();
    ThrowSdlError("The font is damaged");
  }
  TTF_SetFontHinting(face, TTF_HINTING_NONE);
  return Face(face);
}

const Font::Metrics& Font::GetMetrics(char32_t character) const {
  const auto [entry, isNew] = metrics.try_emplace(character);
  int top = 0, advance = 0;
  if (isNew && TTF_GlyphIsProvided32(measuringFace.get(), character) &&
      TTF_GlyphMetrics32(measuringFace.get(), character, nullptr, nullptr, nullptr, &top, &advance) == 0) {
    entry->second = {true, static_cast<float>(advance) / kMeasuringSize, static_cast<float>(top) / kMeasuringSize};
  }
  return entry->second;
}

float Font::GetKerning(char32_t left, char32_t right) const {
  if (std::max(left, right) > 0xFFFF) return 0;
  const auto [entry, isNew] = kernings.try_emplace(static_cast<uint64_t>(left) << 32 | right);
  if (isNew) {
    // The library's kerning call does not read OpenType's tables, but its shaper does.
    TTF_Font* face = measuringFace.get();
    // A script face has other forms for the end of a word, so the right letter is measured there both times.
    entry->second = MeasureRun(face, {left, right}) - MeasureRun(face, {right}) - GetAdvance(left);
  }
  return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelsPerEm) const {
  if (!drawingFace) drawingFace = Open();
  TTF_Font* face = drawingFace.get();
  TTF_SetFontSize(face, pixelsPerEm);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  const SurfacePtr line(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!line) return {};

  // The surface is a whole line high, and its palette indexes are the coverage. Keep the ink only.
  const auto coverage = [&](int x, int y) { return static_cast<const uint8_t*>(line->pixels)[y * line->pitch + x]; };
  int minX = line->w, minY = line->h, maxX = -1, maxY = -1;
  for (int y = 0; y < line->h; ++y) {
    for (int x = 0; x < line->w; ++x) {
      if (coverage(x, y) == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};

  GlyphBitmap glyph{Bitmap(maxX - minX + 1, maxY - minY + 1), std::max(0, -left) - minX,
                    std::max(TTF_FontAscent(face), top) - minY};
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      const uint8_t value = coverage(x, y);
      glyph.bitmap.At(x - minX, y - minY) = {value, value, value, value};
    }
  }
  return glyph;
}

}  // namespace platform
