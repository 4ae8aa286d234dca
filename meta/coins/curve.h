#pragma once
// A curve over normalised time, drawn through keys like an animator's graph:
// each key has a time, a value and the slopes on either side, and the curve
// between two keys is the cubic Hermite that meets both. Before the first key
// it holds the first value, after the last the last one.
#include <initializer_list>
#include <vector>

namespace coins {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;
  // Keys in any order; they are sorted by time.
  Curve(std::initializer_list<CurveKey> keys);

  // A straight line from (0, 0) to (1, 1).
  static Curve Linear();

  float Evaluate(float time) const;
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace coins
