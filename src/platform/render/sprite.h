#pragma once

#include <array>
#include <string>

#include "platform/assets/asset.h"
#include "platform/math/vec2.h"
#include "platform/render/bitmap.h"

namespace platform {

/// What the catalog says about a picture.
struct SpriteMeta {
  /// Left, bottom, right and top, in design pixels: the rim that keeps its size when the picture is stretched.
  std::array<float, 4> border{};
  /// Pixels of the file to one design pixel.
  float scale = 1;

  void Fields(auto& field) {
    field("border", border);
    field("scale", scale);
  }
};

/// A picture. Its pixels are decoded only when they are asked for, and it occupies a texture from the first time it is
/// drawn until it is released.
class Sprite : public Asset {
 public:
  /// Reads the header of a PNG or JPEG file; throws for anything else, and for a picture that is too large.
  /// `pixels` is that file decoded, if another thread has done so already.
  explicit Sprite(std::string file, SpriteMeta meta = {}, Bitmap pixels = {});

  /// For a download: decodes the whole file at once, so that a damaged one throws here.
  static Ref<Sprite> FromImageFile(std::string file);

  /// In design pixels.
  Vec2 GetSize() const { return size; }
  const std::array<float, 4>& GetBorder() const { return meta.border; }
  bool HasBorder() const { return meta.border != std::array<float, 4>{}; }

  PixelSize GetPixelSize() const { return pixelSize; }
  /// Decodes the file unless that has been done. Throws if it is damaged.
  const Bitmap& GetPixels();
  /// Frees the decoded pixels.
  void DropPixels() { pixels = {}; }

 private:
  std::string file;
  SpriteMeta meta;
  PixelSize pixelSize;
  Vec2 size;
  Bitmap pixels;
};

}  // namespace platform
