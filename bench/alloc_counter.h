#pragma once
// Counts heap allocations made through operator new (the whole bench binary
// replaces it) and through SDL's allocator (hooked on first use), so a
// benchmark can report how many a frame makes.
#include <cstdint>

namespace bench {

struct AllocationCount {
  std::uint64_t cpp = 0;  // operator new, every form
  std::uint64_t sdl = 0;  // SDL_malloc, SDL_calloc and SDL_realloc
  std::uint64_t total() const { return cpp + sdl; }
};

// Routes SDL's allocations through the counter; call before SDL_Init.
void CountSdlAllocations();
AllocationCount AllocationsSoFar();

}  // namespace bench
