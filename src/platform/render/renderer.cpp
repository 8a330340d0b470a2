/*
 * Paints a scene tree by rebuilding its sorted list and letting each visual draw itself through
 * the painter, from back to front, in its own space and clip; Draw then shows the frame, while
 * Capture reads it back instead.
 */
#include "platform/render/renderer.h"

#include "platform/render/sdl.h"

namespace platform {

void Renderer::Draw(const SceneTree& tree) {
  Paint(tree);
  SDL_RenderPresent(window.GetDevice());
}

Bitmap Renderer::Capture(const SceneTree& tree) {
  Paint(tree);
  const PixelRect viewport = window.GetViewport();
  const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
  Bitmap picture(area.w, area.h);
  // The pixels are read without presenting first, because a back buffer's contents are not
  // dependable after that.
  if (SDL_RenderReadPixels(window.GetDevice(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           area.w * sizeof(Pixel)) != 0) {
    ThrowSdlError("Cannot read the screen");
  }
  // EncodePng needs an opaque picture, whatever alpha blending left on the device.
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

RenderStats Renderer::GetStats() {
  TextureCache& textures = painter.GetTextures();
  textures.Sweep();
  return {textures.CountTextures(), textures.CountSprites(), painter.CountBatches()};
}

void Renderer::Paint(const SceneTree& tree) {
  painter.BeginFrame(window.GetViewport());
  for (const auto& [visual, appearance, sequence] : list.Rebuild(tree)) {
    painter.SetSpace(appearance.Zoomed(visual->GetNode().GetWorldTransform()), appearance.clip);
    visual->Draw(painter, appearance.tint);
  }
  painter.EndFrame();
}

}  // namespace platform
