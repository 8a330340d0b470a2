/*
 * Records the geometry drawn through SDL_RenderGeometryRaw and can draw it again without the code
 * that made it. The wrapper at the end passes each call to the listening DrawCalls, if there is
 * one, and then to SDL. Note copies the vertices and indices into arrays that the calls share, and
 * Replay draws each call from its own part of them.
 */
#include "tools/bench/draw_calls.h"

#include <utility>

namespace bench {
namespace {

// The wrapper is a plain function, so it finds the recorder here. While this is null, calls go
// through unrecorded.
DrawCalls* listener = nullptr;

template <class Value>
const Value& At(const void* first, int index, int stride) {
  // Strides are in bytes: with a stride of 20, element 3 starts at byte 60.
  return *reinterpret_cast<const Value*>(static_cast<const char*>(first) + index * stride);
}

}  // namespace

DrawCalls::DrawCalls(SDL_Renderer* device) : device(device) {
  listener = this;
}

DrawCalls::~DrawCalls() {
  listener = nullptr;
}

void DrawCalls::Clear() {
  calls.clear();
  vertices.clear();
  indices.clear();
}

void DrawCalls::Note(SDL_Texture* texture, const Geometry& geometry) {
  // The sizes before appending are where this call's part starts: after a call of 4 vertices and 6
  // indices, the next starts at 4 and 6.
  Call call{texture, {}, {}, vertices.size(), indices.size(), geometry.vertexCount, geometry.indexCount};
  SDL_RenderGetClipRect(device, &call.clip);
  // Without a texture, SDL blends by the renderer's draw mode.
  texture ? SDL_GetTextureBlendMode(texture, &call.blending) : SDL_GetRenderDrawBlendMode(device, &call.blending);
  calls.push_back(call);
  for (int i = 0; i < geometry.vertexCount; ++i) {
    vertices.push_back({At<SDL_FPoint>(geometry.positions, i, geometry.stride),
                        At<SDL_Color>(geometry.colors, i, geometry.stride),
                        At<SDL_FPoint>(geometry.uvs, i, geometry.stride)});
  }
  // Indices still count from their own call's first vertex, which is where Replay points SDL.
  indices.insert(indices.end(), geometry.indices, geometry.indices + geometry.indexCount);
}

void DrawCalls::Replay() {
  SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
  SDL_RenderClear(device);
  for (const Call& call : calls) {
    // SDL reports an empty rectangle when clipping is off; setting that would not turn it off, but
    // null does.
    SDL_RenderSetClipRect(device, SDL_RectEmpty(&call.clip) ? nullptr : &call.clip);
    call.texture ? SDL_SetTextureBlendMode(call.texture, call.blending)
                 : SDL_SetRenderDrawBlendMode(device, call.blending);
    SDL_RenderGeometry(device, call.texture, &vertices[call.firstVertex], call.vertexCount, &indices[call.firstIndex],
                       call.indexCount);
  }
  SDL_RenderSetClipRect(device, nullptr);
  SDL_RenderPresent(device);
}

}  // namespace bench

// The linker's --wrap sends the painter's calls here, so the game needs no hook.
extern "C" decltype(SDL_RenderGeometryRaw) __real_SDL_RenderGeometryRaw;
extern "C" int __wrap_SDL_RenderGeometryRaw(SDL_Renderer* device, SDL_Texture* texture, const float* positions,
                                            int stride, const SDL_Color* colors, int colorStride, const float* uvs,
                                            int uvStride, int vertexCount, const void* indices, int indexCount,
                                            int indexSize) {
  if (bench::listener) {
    // Just one stride is passed on and indices are read as int, so the three arrays must share a
    // stride.
    bench::listener->Note(texture,
                          {positions, colors, uvs, stride, vertexCount, static_cast<const int*>(indices), indexCount});
  }
  return __real_SDL_RenderGeometryRaw(device, texture, positions, stride, colors, colorStride, uvs, uvStride,
                                      vertexCount, indices, indexCount, indexSize);
}
