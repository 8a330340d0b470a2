#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/window.h"

namespace platform {

struct RenderStats {
  int textures = 0;
  /// Sprites that occupy a texture.
  int sprites = 0;
  /// Of the last frame.
  int batches = 0;
};

/// Draws a scene tree into a window, which must outlive it. A simulation has neither until it takes a screenshot.
class Renderer {
 public:
  /// See `TextureCache` for what `work` changes.
  explicit Renderer(Window& window, Ref<IBackgroundWork> work = nullptr)
      : window(window), painter(window.GetDevice(), std::move(work)) {}

  /// Shows a black frame, in which the driver compiles its shaders.
  void WarmUp() { painter.WarmUp(); }
  /// Draws a frame and shows it.
  void Draw(const SceneTree& tree);
  /// Draws a frame and reads it back, without the letterbox: `Capture(tree).SavePng(path)`.
  Bitmap Capture(const SceneTree& tree);

  /// Frees the textures of released sprites first.
  RenderStats GetStats();

 private:
  void Paint(const SceneTree& tree);

  Window& window;
  Painter painter;
  DrawList list;
};

}  // namespace platform
