#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// A colour already multiplied by its alpha, so that filtering never mixes in the colour of what cannot be seen.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top. Everything here may run on any thread.
struct Bitmap {
  /// The longest side of a picture that is accepted; a few bytes of a download can claim any size.
  static constexpr int kMaxSide = 4096;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads the size of a PNG or JPEG file from its header. Throws for anything else, and for a side over kMaxSide.
  static PixelSize Measure(std::string_view file);
  /// Decodes a PNG or JPEG file. Throws where Measure does, and for a damaged file.
  static Bitmap Decode(std::string_view file);
  /// For opaque pictures: a translucent pixel would come out too dark.
  std::string EncodePng() const;
  void SavePng(const std::string& path) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool IsEmpty() const { return pixels.empty(); }
  bool IsOpaque() const;
  /// The picture at half its size, rounded up.
  Bitmap Halved() const;
  /// The picture with its outermost pixels repeated once all round.
  Bitmap Extruded() const;
};

}  // namespace platform
