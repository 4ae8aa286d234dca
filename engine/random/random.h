#pragma once
// The game's one shared random generator. Integer draws cover [a, b) (b is
// never drawn); real draws cover [a, b] with both ends included. The
// generator is our own xoshiro128** so a seed gives the same sequence on every
// platform and standard library.
#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1], both ends included
  static glm::vec3 insideUnitSphere();
  static glm::vec2 insideUnitCircle();
  static std::uint32_t NextUInt();
};

}  // namespace engine
