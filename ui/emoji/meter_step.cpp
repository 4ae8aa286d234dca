#include "ui/emoji/meter_step.h"

#include <algorithm>

namespace emoji {
namespace {
// Far above the rounding of a few hundred float additions, far below one win of any tier.
constexpr float kFullTolerance = 1e-4f;
}  // namespace

MeterStep StepFrom(int tier, float fill, float add) {
  float to = std::clamp(fill + add, 0.f, 1.f);
  if (to > 1.f - kFullTolerance) to = 1.f;
  return {tier, fill, to};
}

}  // namespace emoji
