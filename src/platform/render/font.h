#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/assets/asset.h"
#include "platform/render/bitmap.h"

struct _TTF_Font;

namespace platform {

/// A glyph's picture: white, with its coverage as alpha. The pen stands on the baseline at (penX, penY) in it.
struct GlyphBitmap {
  Bitmap bitmap;
  int penX = 0;
  int penY = 0;
};

/// A typeface. Its measures are in ems, so a text is laid out alike at every window size and without a window.
class Font : public Asset {
 public:
  /// Takes a TrueType or OpenType file, and throws if it is neither.
  explicit Font(std::string file);
  ~Font() override;

  bool Has(char32_t character) const { return GetMetrics(character).exists; }
  float GetAdvance(char32_t character) const { return GetMetrics(character).advance; }
  float GetKerning(char32_t left, char32_t right) const;
  /// The height of capitals and digits above the baseline.
  float GetCapHeight() const { return GetMetrics('H').top; }

  /// Empty for a glyph without ink.
  GlyphBitmap Rasterize(char32_t character, int pixelsPerEm) const;

 private:
  struct Metrics {
    bool exists = false;
    float advance = 0;
    float top = 0;
  };
  struct FaceCloser {
    void operator()(_TTF_Font* face) const;
  };
  using Face = std::unique_ptr<_TTF_Font, FaceCloser>;

  Face Open() const;
  const Metrics& GetMetrics(char32_t character) const;

  std::string file;
  Face measuringFace;
  mutable Face drawingFace;
  mutable std::unordered_map<char32_t, Metrics> metrics;
  mutable std::unordered_map<uint64_t, float> kernings;
};

}  // namespace platform
