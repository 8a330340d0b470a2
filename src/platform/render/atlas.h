#pragma once

#include <list>

#include "platform/render/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// Where a picture lies in a texture. (u0, v0) is its top left corner.
struct AtlasRegion {
  SDL_Texture* texture = nullptr;
  PixelRect place;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  /// Only ever true of a picture with a texture of its own, which can be drawn without blending.
  bool isOpaque = false;
};

/// Packs pictures into a few large textures, so that they are drawn in few batches.
class Atlas {
 public:
  Atlas(SDL_Renderer* device, int pageSide) : device(device), pageSide(pageSide) {}
  Atlas(const Atlas&) = delete;
  ~Atlas() { Clear(); }

  /// A picture too large to share a page gets a texture of its own.
  bool SharesPage(PixelSize size) const;
  AtlasRegion Add(const Bitmap& bitmap);
  /// Frees the region's space, and its texture if nothing else is left on it.
  void Remove(const AtlasRegion& region);
  void Clear();

  int CountTextures() const { return static_cast<int>(pages.size()); }

 private:
  struct Page {
    SDL_Texture* texture;
    std::optional<ShelfPacker> packer;
  };

  Page& AddPage(PixelSize size);
  AtlasRegion Pack(const Bitmap& bitmap);

  SDL_Renderer* device;
  int pageSide;
  std::list<Page> pages;
};

}  // namespace platform
