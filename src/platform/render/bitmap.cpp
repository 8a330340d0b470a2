/*
 * Decodes PNG and JPEG files into bitmaps with premultiplied alpha, writes them as PNG, and
 * derives halved and extruded copies. Measure reads the size from the header bytes alone. Decode
 * calls it first, so a picture with a side out of range is refused before a codec allocates memory
 * for it, and then holds the decoded surface to that size.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "platform/render/sdl.h"

namespace platform {
namespace {

bool IsPng(std::string_view file) {
  return file.starts_with("\x89PNG\r\n\x1a\n");
}

// Throws instead of reading past the end. The bytes 01 02 give 258.
uint32_t BigEndian(std::string_view file, size_t offset, size_t length) {
  if (offset + length > file.size()) throw std::runtime_error("The picture ends inside its header");
  uint32_t value = 0;
  for (char byte : file.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

/// Walks the segments up to the frame header, and answers where that keeps the height and the width.
size_t FindJpegSize(std::string_view file) {
  // Steps over the two bytes that open every JPEG file.
  size_t offset = 2;
  while (BigEndian(file, offset, 1) == 0xFF) {
    const uint32_t marker = BigEndian(file, offset + 1, 1);
    // Extra FF bytes may fill the space before a marker; advancing by one lets the last of them
    // start it.
    if (marker == 0xFF) {
      ++offset;
      continue;
    }
    // Markers without a length have no place in a header; a decoder would skip them differently than we do.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // C0 to CF are frame headers except for these three. The height follows the marker (2 bytes),
    // the length (2) and the precision (1), hence 5.
    if (marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return offset + 5;
    // The length counts its own two bytes but not the marker's, so a length of 16 moves on by 18.
    offset += 2 + BigEndian(file, offset + 2, 2);
  }
  throw std::runtime_error("The JPEG picture has no frame header");
}

PixelSize Bounded(uint32_t width, uint32_t height) {
  // Checked while still unsigned, so that a huge side cannot turn negative in the casts below.
  if (std::min(width, height) == 0 || std::max(width, height) > Bitmap::kMaxSide) {
    throw std::runtime_error("The picture is " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels; a side must be 1 to " + std::to_string(Bitmap::kMaxSide));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

uint8_t Premultiplied(uint8_t channel, uint8_t alpha) {
  // Adding 127 rounds to the nearest: 200 at alpha 130 gives 102, where plain division gives 101.
  return (channel * alpha + 127) / 255;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

PixelSize Bitmap::Measure(std::string_view file) {
  // After the signature (8 bytes) and a chunk length (4) comes the chunk's type, then the width at
  // 16 and the height at 20. A PNG that starts with another chunk is refused below.
  if (IsPng(file) && BigEndian(file, 12, 4) == BigEndian("IHDR", 0, 4)) {
    return Bounded(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
  }
  if (!file.starts_with("\xFF\xD8")) throw std::runtime_error("The picture is neither a PNG nor a JPEG file");
  const size_t offset = FindJpegSize(file);
  // JPEG stores the height before the width.
  return Bounded(BigEndian(file, offset + 2, 2), BigEndian(file, offset, 2));
}

Bitmap Bitmap::Decode(std::string_view file) {
  const PixelSize size = Measure(file);
  // Loading the codecs is the one step that is not safe on two threads at once.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // The same signature test as in Measure picks the codec, so the format that was measured is the
  // one decoded.
  SurfacePtr surface(IsPng(file) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
  SDL_RWclose(source);
  // The copy below reads the rows as Pixel values. A failed conversion leaves the surface null,
  // which the next check catches.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) ThrowSdlError("The picture is damaged");
  // The loop below takes its bounds from the header, so a smaller surface would be read past its
  // end.
  if (PixelSize{surface->w, surface->h} != size) throw std::runtime_error("The picture contradicts its header");

  Bitmap bitmap(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    // Rows may be padded, so the step between them comes from the pitch and not from the width.
    const auto* from = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
    std::transform(from, from + size.width, &bitmap.At(0, y), [](Pixel p) {
      return p.a == 255 ? p : Pixel{Premultiplied(p.r, p.a), Premultiplied(p.g, p.a), Premultiplied(p.b, p.a), p.a};
    });
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // The surface borrows these pixels without copying them, and saving only reads them.
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  // Room for pixels that do not compress at all.
  std::string file(pixels.size() * (sizeof(Pixel) + 2) + 1024, '\0');
  SDL_RWops* target = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  // The 0 leaves the target open, because its position is still needed as the file's length.
  const bool isWritten = surface && IMG_SavePNG_RW(surface.get(), target, 0) == 0;
  file.resize(SDL_RWtell(target));
  SDL_RWclose(target);
  if (!isWritten) ThrowSdlError("Cannot encode a picture");
  return file;
}

void Bitmap::SavePng(const std::string& path) const {
  // Flushing before the test brings out write errors that buffering would hide.
  if (!(std::ofstream(path, std::ios::binary) << EncodePng() << std::flush)) {
    throw std::runtime_error("Cannot write " + path);
  }
}

bool Bitmap::IsOpaque() const {
  return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // An odd side repeats its last pixel: a width of 5 gives 3 columns, and the last one
      // averages column 4 with itself.
      const int right = std::min(2 * x + 1, width - 1), below = std::min(2 * y + 1, height - 1);
      const Pixel a = At(2 * x, 2 * y), b = At(right, 2 * y), c = At(2 * x, below), d = At(right, below);
      const auto mean = [&](uint8_t Pixel::* channel) {
        // Summed as int, so four bytes cannot overflow; adding 2 rounds to the nearest. With
        // premultiplied channels, transparent pixels add no colour of their own.
        return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

Bitmap Bitmap::Extruded() const {
  Bitmap larger(width + 2, height + 2);
  for (int y = 0; y < larger.height; ++y) {
    // Clamping repeats the outer rows: rows 0 and 1 of the result both copy row 0. The two lines
    // after the copy do the same for the columns and so fill the corners. The bitmap must have at
    // least one pixel.
    const Pixel* row = &pixels[static_cast<size_t>(std::clamp(y - 1, 0, height - 1)) * width];
    std::copy_n(row, width, &larger.At(1, y));
    larger.At(0, y) = row[0];
    larger.At(width + 1, y) = row[width - 1];
  }
  return larger;
}

}  // namespace platform
