// What the scene tree and the batching cost: the same moving sprites through them, and in a bare SDL loop.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/async/loop.h"
#include "platform/input/hit_test.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_tree.h"
#include "platform/world/sprite_renderer.h"
#include "tools/bench/measures.h"

namespace bench {
namespace {

using namespace platform;

constexpr int kSpriteCount = 5000;
constexpr int kSide = 16;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 300;

Bitmap MakeDot() {
  Bitmap dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Pixels run from 0 to 15, so their middle is 7.5. Pixel (0, 7) is 7.52 away and gets
      // painted; the corner (0, 0) is 10.6 away and stays as the bitmap began.
      if (std::hypot(x - 7.5f, y - 7.5f) < 8) dot.At(x, y) = {255, 200, 40, 255};
    }
  }
  return dot;
}

/// In pixels from the top left corner; always wholly on the screen.
Vec2 CenterOf(int sprite, int frame) {
  // Counted in quarter pixels, so that sprites also stand between whole pixels. The range is 1264
  // * 4 = 5056: sprite 1 in frame 0 gets 7919 % 5056 = 2863, a left edge at 715.75 and a centre at
  // 723.75. Each sprite moves 1.25 to 5.25 pixels a frame to the right and starts again at the
  // left edge.
  const int x = (sprite * 7919 + frame * (5 + sprite % 17)) % ((1280 - kSide) * 4);
  const int y = (sprite * 6007 + frame * (3 + sprite % 13)) % ((720 - kSide) * 4);
  return Vec2{float(x), float(y)} / 4 + Vec2{kSide, kSide} / 2;
}

class SceneSprites {
 public:
  explicit SceneSprites(Window& window) : renderer(window) {
    const auto sprite = Make<Sprite>(MakeDot().EncodePng());
    for (int i = 0; i < kSpriteCount; ++i) {
      nodes.push_back(tree->CreateNode("Dot"));
      nodes.back()->AddComponent<world::SpriteRenderer>()->SetSprite(sprite);
    }
  }

  // Goes through the phases of a whole frame, including those that find nothing to do here, so
  // that their cost is in the measure.
  void RunFrame(int frame) {
    loop.Update(1.0 / 60);
    for (int i = 0; i < kSpriteCount; ++i) nodes[i]->SetPosition(ScreenToWorld(CenterOf(i, frame)));
    tree->Update(loop.DeltaTime());
    loop.Animate();
    tree->Animate(loop.DeltaTime());
    loop.EndFrame();
    tree->DestroyDoomed();
    tree->Layout();
    renderer.Draw(*tree);
  }

 private:
  Loop loop;
  Ref<SceneTree> tree = Make<SceneTree>();
  Renderer renderer;
  std::vector<Handle<Node>> nodes;
};

// The yardstick: one texture and one geometry call for all sprites, with nothing kept per sprite
// but its vertices.
class BareSprites {
 public:
  explicit BareSprites(Window& window)
      : device(window.GetDevice()),
        texture(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide)) {
    SDL_UpdateTexture(texture, nullptr, MakeDot().pixels.data(), kSide * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Two triangles for each quad: sprite 1 owns the vertices 4 to 7 and gets 4, 5, 6 and 4, 6, 7.
    // They depend on no position, so they are built once.
    for (int first = 0; first < kSpriteCount * 4; first += 4) {
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  ~BareSprites() { SDL_DestroyTexture(texture); }

  void RunFrame(int frame) {
    SDL_Vertex* vertex = vertices.data();
    for (int i = 0; i < kSpriteCount; ++i) {
      const Vec2 corner = CenterOf(i, frame) - Vec2{kSide, kSide} / 2;
      // Goes round the quad from the bottom left corner, as the indices expect; v = 1 is the
      // bottom because y grows downwards.
      for (SDL_FPoint uv : {SDL_FPoint{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
        *vertex++ = {{corner.x + uv.x * kSide, corner.y + uv.y * kSide}, {255, 255, 255, 255}, uv};
      }
    }
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);
    SDL_RenderGeometry(device, texture, vertices.data(), kSpriteCount * 4, indices.data(), kSpriteCount * 6);
    SDL_RenderPresent(device);
  }

 private:
  // Has to stay ahead of `texture`, whose initializer uses it.
  SDL_Renderer* device;
  SDL_Texture* texture;
  // The braces hold a size, not an element. RunFrame writes through a bare pointer, so all 20000
  // vertices must exist beforehand.
  std::vector<SDL_Vertex> vertices{kSpriteCount * 4};
  std::vector<int> indices;
};

/// The two take turns frame by frame, so that whatever else the machine does slows both alike.
void Sprites(benchmark::State& state) {
  // Declared first so that it is destroyed last: both contestants use its device.
  Window window({.title = "casino-bench", .vsync = false});
  SceneSprites scene(window);
  BareSprites bare(window);
  int frame = 0;
  // These 20 frames go unmeasured, which keeps the cost of first use out of the medians.
  for (; frame < kWarmUpFrames; ++frame) scene.RunFrame(frame), bare.RunFrame(frame);

  std::vector<double> sceneTimes, bareTimes;
  for ([[maybe_unused]] auto iteration : state) {
    sceneTimes.push_back(Time([&] { scene.RunFrame(frame); }));
    // The number moves on only here, after both have drawn the same positions.
    bareTimes.push_back(Time([&] { bare.RunFrame(frame++); }));
  }
  state.counters["sprites_scene_ms"] = Median(sceneTimes);
  state.counters["sprites_bare_ms"] = Median(bareTimes);
  state.counters["sprites_ratio"] = Median(sceneTimes) / Median(bareTimes);
}

BENCHMARK(Sprites)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
