#include "platform/render/glyph_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

/// One value for each pixel of a picture.
struct Plane {
  int width, height;
  std::vector<float> values;

  Plane(int width, int height, float fill) : width(width), height(height), values(width * height, fill) {}
  float& At(int x, int y) { return values[y * width + x]; }
};

/// Stamps a disc on every pixel of the glyph's edge. A pixel's coverage tells how far the true edge lies from its
/// centre, which keeps the result smooth.
void Grow(Plane& plane, float spread) {
  const int reach = static_cast<int>(std::ceil(spread)), side = 2 * reach + 1;
  Plane disc(side, side, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) disc.At(x, y) = spread - std::hypot(float(x - reach), float(y - reach));
  }
  Plane ink = plane;
  for (int y = reach; y < plane.height - reach; ++y) {
    for (int x = reach; x < plane.width - reach; ++x) {
      const float coverage = ink.At(x, y);
      if (coverage == 0) continue;
      if (std::min({ink.At(x - 1, y), ink.At(x + 1, y), ink.At(x, y - 1), ink.At(x, y + 1)}) == 1) continue;
      for (int row = 0; row < side; ++row) {
        float* to = &plane.At(x - reach, y - reach + row);
        const float* from = &disc.At(0, row);
        for (int i = 0; i < side; ++i) to[i] = std::max(to[i], std::min(from[i] + coverage, 1.f));
      }
    }
  }
}

/// Averages each row over a sliding window, and answers the plane transposed: two calls blur both ways.
Plane BlurRows(Plane plane, int radius) {
  Plane result(plane.height, plane.width, 0);
  for (int y = 0; y < plane.height; ++y) {
    float sum = 0;
    for (int x = -radius; x < plane.width; ++x) {
      if (x + radius < plane.width) sum += plane.At(x + radius, y);
      if (x > radius) sum -= plane.At(x - radius - 1, y);
      if (x >= 0) result.At(y, x) = sum / static_cast<float>(2 * radius + 1);
    }
  }
  return result;
}

}  // namespace

GlyphBitmap SpreadGlyph(const GlyphBitmap& glyph, float spread, float blur) {
  const int blurRadius = static_cast<int>(std::ceil(blur / 2));
  const int margin = static_cast<int>(std::ceil(spread)) + 2 * blurRadius + 1;
  Plane plane(glyph.bitmap.width + 2 * margin, glyph.bitmap.height + 2 * margin, 0);
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    for (int x = 0; x < glyph.bitmap.width; ++x) plane.At(x + margin, y + margin) = glyph.bitmap.At(x, y).a / 255.f;
  }

  if (spread > 0) Grow(plane, spread);
  for (int pass = 0; blurRadius > 0 && pass < 4; ++pass) plane = BlurRows(std::move(plane), blurRadius);

  GlyphBitmap result{Bitmap(plane.width, plane.height), glyph.penX + margin, glyph.penY + margin};
  std::transform(plane.values.begin(), plane.values.end(), result.bitmap.pixels.begin(), [](float value) {
    const auto coverage = static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
    return Pixel{coverage, coverage, coverage, coverage};
  });
  return result;
}

}  // namespace platform
