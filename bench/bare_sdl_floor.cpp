// The floor the whole-game benchmark measures the game against: a bare SDL
// program that opens the same window, clears it to the sky colour and
// presents, frame after frame, paced the same way. It prints the same timing
// lines as `parents --report-timing`:
//   bare_sdl_floor [--frames N] [--size WxH]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double EpochSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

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
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  for (long n = 0; n < frames; ++n) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 111, 195, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (n == 0) std::printf("FIRST_PRESENT %.6f\n", EpochSeconds());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (1.0 / 60 - spent >= 0.001) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
  }
  const double loop = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("FRAMES %ld LOOP_S %.3f CPU_S %.3f\n", frames, loop, CpuSeconds() - cpuStart);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
