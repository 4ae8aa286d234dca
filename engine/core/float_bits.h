#pragma once
// A float's bit pattern, for comparisons that must be exact: +0 and -0
// differ, and a NaN equals itself. (std::bit_cast, where every standard
// library the game is built with has it.)
#include <cstdint>
#include <cstring>

namespace engine {

inline std::uint32_t FloatBits(float value) {
  static_assert(sizeof(float) == sizeof(std::uint32_t));
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline bool SameBits(float a, float b) { return FloatBits(a) == FloatBits(b); }

}  // namespace engine
