/*
 * Replaces the binary's global operator new and delete, and on request SDL's memory functions,
 * with versions over the C heap that add to two running totals. A caller reads the totals before
 * and after its work and subtracts. Frees are not counted, so the figures tell how often memory
 * was asked for, not how much is held.
 */
#include "bench/alloc_counter.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> cppAllocations{0};
std::atomic<std::uint64_t> sdlAllocations{0};

void* Allocate(std::size_t size) {
  cppAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for failure here, so an empty request takes one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  cppAllocations.fetch_add(1, std::memory_order_relaxed);
  // Rounds the size up: 40 bytes at alignment 32 become 71 / 32 * 32 = 64.
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

void* SdlMalloc(std::size_t size) {
  sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void* SdlCalloc(std::size_t n, std::size_t size) {
  sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::calloc(n, size);
}
// Counts once per call, even if the block grows in place.
void* SdlRealloc(void* p, std::size_t size) {
  sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(p, size);
}
void SdlFree(void* p) { std::free(p); }

}  // namespace

namespace bench {

void CountSdlAllocations() {
  // The static swaps the functions on the first call only. Blocks SDL obtained earlier would then
  // be released through SdlFree, so call this before SDL allocates.
  static const bool hooked = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;
  (void)hooked;
}

AllocationCount AllocationsSoFar() {
  return {cppAllocations.load(std::memory_order_relaxed), sdlAllocations.load(std::memory_order_relaxed)};
}

}  // namespace bench

// The replacements: every form allocates through malloc and counts.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// An exception leaving a noexcept function ends the program, so failure becomes null here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free accepts blocks from both malloc and aligned_alloc, so the deletes ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
