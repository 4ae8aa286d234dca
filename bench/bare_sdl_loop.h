#pragma once
// The frame loop both bare SDL peers share: events polled, the frame drawn
// after a clear to the sky colour, presented and paced at 60 frames a
// second, with the same timing lines as `parents --report-timing`.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace bare_sdl {

inline double EpochSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

inline double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename DrawFrame>
void RunPacedFrames(SDL_Renderer* renderer, long frames, DrawFrame draw) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  for (long n = 0; n < frames; ++n) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 111, 195, 255, 255);
    SDL_RenderClear(renderer);
    draw();
    SDL_RenderPresent(renderer);
    if (n == 0) std::printf("FIRST_PRESENT %.6f\n", EpochSeconds());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (1.0 / 60 - spent >= 0.001) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
  }
  const double loop = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("FRAMES %ld LOOP_S %.3f CPU_S %.3f\n", frames, loop, CpuSeconds() - cpuStart);
}

}  // namespace bare_sdl
