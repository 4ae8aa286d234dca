// The floor the whole-game benchmark measures the game against: a bare SDL
// program that opens the same window, clears it to the sky colour and
// presents, frame after frame, paced the same way. It prints the same timing
// lines as `parents --report-timing`:
//   bare_sdl_floor [--frames N] [--size WxH]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/bare_sdl_loop.h"

int main(int argc, char** argv) {
  long frames = 300;
  int width = 540, height = 960;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  bare_sdl::RunPacedFrames(renderer, frames, [] {});
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
