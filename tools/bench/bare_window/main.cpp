// casino-bench-bare: shows an empty window like the game's for a moment, and prints its peak of resident memory.

#include <SDL.h>

#include <iostream>

#include "tools/bench/measures.h"

int main() {
  constexpr int kFrames = 30;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("casino-bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!device) {
    std::cerr << "casino-bench-bare: " << SDL_GetError() << '\n';
    return 1;
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    SDL_PumpEvents();
    SDL_RenderClear(device);
    SDL_RenderPresent(device);
  }
  std::cout << R"({"peakMb": )" << bench::PeakResidentMegabytes() << "}\n";
  SDL_Quit();
}
