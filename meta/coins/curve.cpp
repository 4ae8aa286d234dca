/*
 * Sorts its keys once at construction, so evaluation can find the two neighbours of a time by
 * binary search and blend them.
 */
#include "meta/coins/curve.h"

#include <algorithm>

namespace coins {

Curve::Curve(std::initializer_list<CurveKey> keys) : keys_(keys) {
  // Stable, so of two inner keys at one time the later listed gives the value at that time.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear() { return Curve{{0, 0, 1, 1}, {1, 1, 1, 1}}; }

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time, hence the factor span. Linear() at 0.25 gives 0.140625 + 0.15625
  // - 0.046875 = 0.25.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace coins
