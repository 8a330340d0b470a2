/*
 * Turns rectangles and quads of the current space into vertices in window pixels, and sends them
 * to the device in batches once the frame is complete. BeginFrame must come first, since it sets
 * the world's mapping and empties the lists; SetSpace then chooses the space and clip for the draw
 * calls that follow. Those calls end in Add, which drops what lies outside the clip and opens a
 * batch when the texture, clip or opaqueness changes. Vertices are stored in fours, which the
 * shared index list relies on.
 */
#include "platform/render/painter.h"

#include "platform/render/sdl.h"
#include "platform/render/visual.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

// In design pixels.
constexpr float kNearMargin = 300;

/// Premultiplied, so adding light is ordinary blending with no alpha, and needs no batch of its own.
Pixel ToPixel(Color color, Blend blend) {
  // Red at alpha 0.5 gives 127.5, so its red byte rounds to 128; the alpha byte is 128 for normal
  // blending and 0 for additive.
  const float alpha = Clamp01(color.a) * 255;
  const auto channel = [alpha](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Normal ? 1 : 0)};
}

Vec2 ToUv(const AtlasRegion& picture, Vec2 source) {
  // The v ends are swapped because a source's y counts from the picture's bottom: 0 gives v1.
  return {Lerp(picture.u0, picture.u1, source.x), Lerp(picture.v1, picture.v0, source.y)};
}

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToWholePixels(const Rect& rect) {
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  // Edges are rounded, not sizes, so neighbours still meet: 0 to 10.4 and 10.4 to 20.8 become 0 to
  // 10 and 10 to 21.
  const int x = whole(rect.min.x), y = whole(rect.min.y);
  return {x, y, whole(rect.max.x) - x, whole(rect.max.y) - y};
}

}  // namespace

void Painter::WarmUp() {
  BeginFrame({0, 0, 64, 64});
  SetSpace({}, kScreenInWorld);
  for (const bool isOpaque : {true, false}) {
    for (AtlasRegion picture : {textures.GetDisc(), AtlasRegion()}) {
      picture.isOpaque = isOpaque;
      DrawRect(picture, kScreenInWorld, {}, {0, 0, 0, 1});
    }
  }
  EndFrame();
  SDL_RenderPresent(device);
}

void Painter::BeginFrame(PixelRect area) {
  textures.BeginFrame();
  viewport = {{float(area.x), float(area.y)}, {float(area.x + area.width), float(area.y + area.height)}};
  const Vec2 scale{viewport.Size().x / kDesignSize.x, viewport.Size().y / kDesignSize.y};
  windowScale = scale.x;
  // The world's origin lands in the middle of the viewport, and the negative y axis turns the
  // world's upward y into the window's downward one.
  worldToWindow = {{scale.x * kPixelsPerUnit, 0}, {0, -scale.y * kPixelsPerUnit}, viewport.Center()};
  vertices.clear();
  batches.clear();
}

void Painter::SetSpace(const Affine& toWorld, const Rect& worldClip) {
  toWindow = worldToWindow * toWorld;
  // The window's y points down.
  const Rect area{worldToWindow.Apply({worldClip.min.x, worldClip.max.y}),
                  worldToWindow.Apply({worldClip.max.x, worldClip.min.y})};
  clip = area.Intersection(viewport);
}

void Painter::ScaleSpace(float factor) {
  // Only the axes change, so the space scales about its own origin and the clip stays as it was.
  toWindow.xAxis = toWindow.xAxis * factor;
  toWindow.yAxis = toWindow.yAxis * factor;
}

float Painter::GetPixelsPerUnit() const {
  const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
  // The longer axis counts, and rotation makes no difference: axes (3, 4) and (-4, 3) both give 5.
  return std::sqrt(std::max(squared(toWindow.xAxis), squared(toWindow.yAxis)));
}

bool Painter::IsNear(const Rect& area) const {
  // At a window scale of 0.5 the margin is 150 window pixels on each side of the clip.
  const Vec2 margin = Vec2{kNearMargin, kNearMargin} * windowScale;
  return !toWindow.Bounds(area).Intersection({clip.min - margin, clip.max + margin}).IsEmpty();
}

void Painter::DrawRect(const AtlasRegion& picture, const Rect& target, const Rect& source, Color color, Blend blend) {
  const Pixel pixel = ToPixel(color, blend);
  if (pixel == Pixel{}) return;
  const Vec2 from = ToUv(picture, source.min), to = ToUv(picture, source.max);
  // The corners start at the target's minimum and pass its maximum x first; CoversViewport depends
  // on this order. Additive colours have no alpha, so they never count as opaque.
  Add(picture,
      {{{toWindow.Apply(target.min), pixel, from},
        {toWindow.Apply({target.max.x, target.min.y}), pixel, {to.x, from.y}},
        {toWindow.Apply(target.max), pixel, to},
        {toWindow.Apply({target.min.x, target.max.y}), pixel, {from.x, to.y}}}},
      picture.isOpaque && pixel.a == 255);
}

void Painter::DrawQuad(const AtlasRegion& picture, const std::array<Corner, 4>& corners, Blend blend) {
  std::array<Vertex, 4> quad;
  std::transform(corners.begin(), corners.end(), quad.begin(), [&](const Corner& corner) {
    return Vertex{toWindow.Apply(corner.position), ToPixel(corner.color, blend), ToUv(picture, corner.source)};
  });
  Add(picture, quad, false);
}

void Painter::FillRect(const Rect& target, Color color, Blend blend) {
  DrawRect({.isOpaque = true}, target, {}, color, blend);
}

void Painter::Add(const AtlasRegion& picture, const std::array<Vertex, 4>& quad, bool isOpaque) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
  if (bounds.Intersection(clip).IsEmpty()) return;

  // Without a graphics card every pixel costs: what a backdrop hides is never sent.
  if (isOpaque && CoversViewport(quad)) {
    // Quads are kept in drawing order, so all that is stored so far lies behind this one.
    vertices.clear();
    batches.clear();
  }
  const BatchState state{picture.texture, clip, isOpaque};
  // The batch notes its first vertex before the quad is stored: with 8 vertices present, it starts
  // at 8.
  if (batches.empty() || batches.back().state != state) batches.push_back({state, vertices.size()});
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

bool Painter::CoversViewport(const std::array<Vertex, 4>& quad) const {
  const bool isUpright = toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0;
  // Since y is flipped, corner 3 is the top left in the window and corner 1 the bottom right.
  const Rect area{quad[3].position, quad[1].position};
  const Vec2 missing = viewport.Size() - area.Intersection(clip).Size();
  // The tolerance absorbs rounding: 1279.7 of 1280 pixels covers the viewport, 1279.5 does not.
  return isUpright && missing.x < 0.4f && missing.y < 0.4f;
}

void Painter::EndFrame() {
  // The indices outlive the frame and only ever grow. With 12 of them, two quads are covered, so
  // the next one starts at vertex 8.
  for (int first = static_cast<int>(indices.size() / 6 * 4); first < std::ssize(vertices); first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
  SDL_RenderClear(device);
  for (size_t i = 0; i < batches.size(); ++i) {
    Submit(batches[i], i + 1 < batches.size() ? batches[i + 1].firstVertex : vertices.size());
  }
  SDL_RenderSetClipRect(device, nullptr);
  drawnBatches = static_cast<int>(batches.size());
}

void Painter::Submit(const Batch& batch, size_t endVertex) {
  const SDL_Rect scissor = ToWholePixels(batch.state.clip);
  if (SDL_RectEmpty(&scissor)) return;
  SDL_RenderSetClipRect(device, &scissor);

  const SDL_BlendMode blending = batch.state.isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlending();
  if (batch.state.texture) {
    SDL_SetTextureBlendMode(batch.state.texture, blending);
  } else {
    SDL_SetRenderDrawBlendMode(device, blending);
  }
  const Vertex& first = vertices[batch.firstVertex];
  const auto count = static_cast<int>(endVertex - batch.firstVertex);
  // The vertex pointers start at the batch's first vertex, so every batch can use the index list
  // from its beginning: 8 vertices take the first 12 indices.
  SDL_RenderGeometryRaw(device, batch.state.texture, &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                        count, indices.data(), count / 4 * 6, sizeof(int));
}

}  // namespace platform
