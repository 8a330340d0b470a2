#pragma once

#include <array>
#include <vector>

#include "platform/math/affine.h"
#include "platform/math/color.h"
#include "platform/render/texture_cache.h"

namespace platform {

enum class Blend { Normal, Additive };

/// Gathers a frame's quads into batches, one for each run of the same texture and clip, and hands them to the device.
class Painter {
 public:
  struct Corner {
    /// In the current space.
    Vec2 position;
    /// As a fraction of the picture, from its bottom left.
    Vec2 source;
    Color color;
  };

  Painter(SDL_Renderer* device, Ref<IBackgroundWork> work) : device(device), textures(device, std::move(work)) {}

  /// Has the driver prepare each kind of batch now, rather than in the frame that first needs it.
  void WarmUp();

  /// The screen is drawn into `viewport`, a part of the window.
  void BeginFrame(PixelRect viewport);
  void EndFrame();
  int CountBatches() const { return drawnBatches; }

  /// What follows is given in the space that `toWorld` maps, and is cut to a rectangle of the world.
  void SetSpace(const Affine& toWorld, const Rect& worldClip);
  /// Makes the current space's unit smaller or larger.
  void ScaleSpace(float factor);
  /// Changes the current space to the world's.
  void UseWorldSpace() { toWindow = worldToWindow; }

  /// Window pixels to one unit of the current space, and to one design pixel.
  float GetPixelsPerUnit() const;
  float GetWindowScale() const { return windowScale; }

  /// Whether any of `area` shows, or would after a little scrolling.
  bool IsNear(const Rect& area) const;

  TextureCache& GetTextures() { return textures; }

  /// Draws the `source` fraction of a picture.
  void DrawRect(const AtlasRegion& picture, const Rect& target, const Rect& source, Color color,
                Blend blend = Blend::Normal);
  /// The corners go round the quad.
  void DrawQuad(const AtlasRegion& picture, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);
  void FillRect(const Rect& target, Color color, Blend blend = Blend::Normal);

 private:
  struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };
  struct BatchState {
    SDL_Texture* texture;
    Rect clip;
    bool isOpaque;

    bool operator==(const BatchState&) const = default;
  };
  struct Batch {
    BatchState state;
    size_t firstVertex;
  };

  void Add(const AtlasRegion& picture, const std::array<Vertex, 4>& quad, bool isOpaque);
  bool CoversViewport(const std::array<Vertex, 4>& quad) const;
  void Submit(const Batch& batch, size_t endVertex);

  SDL_Renderer* device;
  TextureCache textures;
  Rect viewport;
  Rect clip;
  float windowScale = 1;
  Affine worldToWindow;
  Affine toWindow;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  int drawnBatches = 0;
};

}  // namespace platform
