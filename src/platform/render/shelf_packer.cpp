/*
 * Packs rectangles into a page on horizontal shelves, each holding its items side by side. Take
 * tries the shelves of a fitting height, then opens a new one in the first vertical gap, and
 * answers nothing if that fails too. Return frees a place and removes a shelf left empty, so that
 * its strip can be divided anew. Shelves and spans are inserted where FindGap stopped, which keeps
 * them sorted as it requires.
 */
#include "platform/render/shelf_packer.h"

#include <algorithm>

namespace platform {
namespace {

/// The first item of a sorted list with a gap of `length` before it (or the list's end), and where that gap begins.
template <typename Items>
auto FindGap(Items& items, int length, auto beginOf, auto endOf) {
  int position = 0;
  auto next = items.begin();
  for (; next != items.end() && beginOf(*next) - position < length; ++next) position = endOf(*next);
  return std::pair(next, position);
}

}  // namespace

std::optional<PixelRect> ShelfPacker::Take(PixelSize size) {
  if (size.width > page.width) return std::nullopt;
  const int height = (size.height + 7) / 8 * 8;
  for (Shelf& shelf : shelves) {
    // A height of 20 is rounded up to 24, and so accepts shelves from 24 to 36 high.
    if (shelf.height < height || shelf.height > height * 3 / 2) continue;
    if (const auto place = TakeFrom(shelf, size)) return place;
  }
  const auto [next, y] =
      FindGap(shelves, height, [](auto& shelf) { return shelf.y; }, [](auto& shelf) { return shelf.y + shelf.height; });
  if (y + height > page.height) return std::nullopt;
  // This cannot fail: the new shelf is empty, and the width was checked at the start.
  return TakeFrom(*shelves.insert(next, {y, height}), size);
}

std::optional<PixelRect> ShelfPacker::TakeFrom(Shelf& shelf, PixelSize size) const {
  const auto [next, x] =
      FindGap(shelf.taken, size.width, [](Span span) { return span.begin; }, [](Span span) { return span.end; });
  if (x + size.width > page.width) return std::nullopt;
  shelf.taken.insert(next, {x, x + size.width});
  return PixelRect{x, shelf.y, size.width, size.height};
}

void ShelfPacker::Return(PixelRect place) {
  // The place must be one that Take gave out and that is still taken, as its corner alone
  // identifies the shelf and span.
  const auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](auto& each) { return each.y == place.y; });
  std::erase_if(shelf->taken, [&](Span span) { return span.begin == place.x; });
  if (shelf->taken.empty()) shelves.erase(shelf);
}

}  // namespace platform
