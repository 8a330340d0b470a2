/*
 * Places bitmaps in SDL textures. Small ones share square pages, each run by a packer; a large one
 * gets a page without a packer. Add returns a region that must come back to Remove unchanged,
 * because its texture finds the page and its place frees the space.
 */
#include "platform/render/atlas.h"

#include <algorithm>

#include "platform/render/sdl.h"

namespace platform {
namespace {

void Upload(SDL_Texture* texture, PixelRect place, const Bitmap& bitmap) {
  const SDL_Rect rect{place.x, place.y, place.width, place.height};
  SDL_UpdateTexture(texture, &rect, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
}

}  // namespace

// For a page side of 1024 the area limit is 131072 pixels, so 512x256 shares a page and 512x257
// does not.
bool Atlas::SharesPage(PixelSize size) const {
  // With its padding it must fit, and leave most of the page to others.
  return std::max(size.width, size.height) <= pageSide - 2 && size.width * size.height <= pageSide * pageSide / 8;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  const PixelSize size{bitmap.width, bitmap.height};
  if (SharesPage(size)) return Pack(bitmap);
  // The picture fills its texture, so it needs no padding and its coordinates run from 0 to 1.
  const AtlasRegion region{AddPage(size).texture, {0, 0, size.width, size.height}, 0, 0, 1, 1, bitmap.IsOpaque()};
  Upload(region.texture, region.place, bitmap);
  return region;
}

AtlasRegion Atlas::Pack(const Bitmap& bitmap) {
  // Filtering reads half a pixel beyond a picture's edge, and must not find a neighbour there.
  const Bitmap padded = bitmap.Extruded();
  // The first page with room wins. Only a packer that takes the picture ends the loop, so the size
  // must have passed SharesPage.
  for (auto page = pages.begin();; ++page) {
    if (page == pages.end()) {
      AddPage({pageSide, pageSide}).packer.emplace(PixelSize{pageSide, pageSide});
      page = std::prev(pages.end());
    }
    // A page without a packer belongs to one large picture and is passed over.
    const auto place = page->packer ? page->packer->Take({padded.width, padded.height}) : std::nullopt;
    if (!place) continue;
    Upload(page->texture, *place, padded);
    // The added pixel steps over the padding: at x 0 on a page of 256, a picture 30 wide spans
    // 1/256 to 31/256. The region's place still includes the padding, as the packer must get all
    // of it back.
    const auto at = [&](int pixel) { return static_cast<float>(pixel + 1) / static_cast<float>(pageSide); };
    return {
        page->texture, *place, at(place->x), at(place->y), at(place->x + bitmap.width), at(place->y + bitmap.height)};
  }
}

Atlas::Page& Atlas::AddPage(PixelSize size) {
  SDL_Texture* texture =
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  if (!texture) ThrowSdlError("Cannot create a texture");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return pages.emplace_back(Page{texture});
}

void Atlas::Remove(const AtlasRegion& region) {
  // The region must come from this atlas and its page must still exist; the search result is used
  // as found.
  const auto page =
      std::find_if(pages.begin(), pages.end(), [&](auto& each) { return each.texture == region.texture; });
  if (page->packer) page->packer->Return(region.place);
  // A page without a packer held just this picture, so its texture always goes.
  if (page->packer && !page->packer->IsEmpty()) return;
  SDL_DestroyTexture(page->texture);
  pages.erase(page);
}

void Atlas::Clear() {
  for (Page& page : pages) SDL_DestroyTexture(page.texture);
  pages.clear();
}

}  // namespace platform
