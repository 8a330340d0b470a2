/*
 * Measures a picture's file when the sprite is made, and decodes its pixels at the first request,
 * or at once for a download.
 */
#include "platform/render/sprite.h"

#include <stdexcept>

namespace platform {

Sprite::Sprite(std::string imageFile, SpriteMeta meta, Bitmap pixels)
    : file(std::move(imageFile)), meta(meta), pixelSize(Bitmap::Measure(file)), pixels(std::move(pixels)) {
  // Negated so that a NaN scale is refused as well.
  if (!(meta.scale > 0)) throw std::runtime_error("A sprite's scale must be above 0");
  size = Vec2{static_cast<float>(pixelSize.width), static_cast<float>(pixelSize.height)} / meta.scale;
}

Ref<Sprite> Sprite::FromImageFile(std::string file) {
  const auto sprite = Make<Sprite>(std::move(file));
  sprite->GetPixels();
  return sprite;
}

const Bitmap& Sprite::GetPixels() {
  if (pixels.IsEmpty()) pixels = Bitmap::Decode(file);
  return pixels;
}

}  // namespace platform
