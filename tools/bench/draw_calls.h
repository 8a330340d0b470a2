#pragma once

#include <SDL.h>

#include <vector>

namespace bench {

/// Overhears the geometry that this program hands to SDL, for as long as it lives. One at a time.
class DrawCalls {
 public:
  explicit DrawCalls(SDL_Renderer* device);
  DrawCalls(const DrawCalls&) = delete;
  ~DrawCalls();

  /// Forgets the calls so far.
  void Clear();
  /// Shows a frame of the same calls, with nothing but SDL. Their textures must still exist.
  void Replay();

  int Count() const { return static_cast<int>(calls.size()); }

  struct Geometry {
    const float* positions;
    const SDL_Color* colors;
    const float* uvs;
    /// Of all three, in bytes.
    int stride;
    int vertexCount;
    const int* indices;
    int indexCount;
  };
  void Note(SDL_Texture* texture, const Geometry& geometry);

 private:
  struct Call {
    SDL_Texture* texture;
    SDL_Rect clip;
    SDL_BlendMode blending;
    size_t firstVertex, firstIndex;
    int vertexCount, indexCount;
  };

  SDL_Renderer* device;
  std::vector<Call> calls;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace bench
