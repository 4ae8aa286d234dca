/*
 * Keeps one generator state for the whole program and derives every integer, real and point from
 * its 32-bit output. Each draw advances that state, so a repeatable result needs the same seed and
 * the same order of calls.
 */
#include "engine/random/random.h"

#include <cmath>

namespace engine {
namespace {

struct Xoshiro128 {
  // Must not be all zero, or every output would be zero. Seed mixes four different counters
  // one-to-one, so at most one word can be zero.
  std::uint32_t s[4];

  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  void Seed(std::uint32_t seed) {
    // splitmix32 spreads a small seed over the whole state.
    for (auto& word : s) {
      seed += 0x9e3779b9u;
      std::uint32_t z = seed;
      z = (z ^ (z >> 16)) * 0x85ebca6bu;
      z = (z ^ (z >> 13)) * 0xc2b2ae35u;
      word = z ^ (z >> 16);
    }
  }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

Xoshiro128& Generator() {
  // Seeded with a constant on first use, so a run that never calls InitState repeats the same
  // sequence.
  static Xoshiro128 g = [] {
    Xoshiro128 x{};
    x.Seed(0x5eed1234u);
    return x;
  }();
  return g;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().Seed(seed); }

std::uint32_t Random::NextUInt() { return Generator().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because the full int range does not fit in an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-shift with rejection: no modulo bias.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // For a span of 6 this is 2^32 mod 6 = 4, so low halves 0 to 3 are drawn again. The division
    // runs only when low is below the span.
    const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come up.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

glm::vec3 Random::insideUnitSphere() {
  // Points outside the ball are drawn again, which keeps the density even; about half the tries
  // succeed.
  for (;;) {
    glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

}  // namespace engine
