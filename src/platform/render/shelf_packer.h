#pragma once

#include <optional>
#include <vector>

#include "platform/render/bitmap.h"

namespace platform {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Hands out the space of one atlas page in rows of similar heights, and takes it back.
class ShelfPacker {
 public:
  explicit ShelfPacker(PixelSize page) : page(page) {}

  std::optional<PixelRect> Take(PixelSize size);
  void Return(PixelRect place);
  bool IsEmpty() const { return shelves.empty(); }

 private:
  struct Span {
    int begin, end;
  };
  struct Shelf {
    int y, height;
    std::vector<Span> taken;  // from left to right
  };

  std::optional<PixelRect> TakeFrom(Shelf& shelf, PixelSize size) const;

  PixelSize page;
  std::vector<Shelf> shelves;  // from top to bottom, none of them empty
};

}  // namespace platform
