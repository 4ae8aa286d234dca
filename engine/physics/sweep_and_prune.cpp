/*
 * Finds touching pairs by sorting box indices on their minimum x and sweeping right, with both
 * working lists cleared and refilled by each call.
 */
#include "engine/physics/sweep_and_prune.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool HasNaN(const Aabb& box) { return glm::any(glm::isnan(box.min)) || glm::any(glm::isnan(box.max)); }

bool Touch(const Aabb& a, const Aabb& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

const std::vector<std::pair<int, int>>& SweepAndPrune::Touching(const std::vector<Aabb>& boxes) {
  byLeftEdge_.clear();
  pairs_.clear();
  const int count = static_cast<int>(boxes.size());
  // NaN edges would break the sort's ordering; such a box touches nothing anyway.
  for (int i = 0; i < count; ++i)
    if (!HasNaN(boxes[static_cast<std::size_t>(i)])) byLeftEdge_.push_back(i);
  std::sort(byLeftEdge_.begin(), byLeftEdge_.end(), [&boxes](int a, int b) {
    const float ax = boxes[static_cast<std::size_t>(a)].min.x;
    const float bx = boxes[static_cast<std::size_t>(b)].min.x;
    return ax != bx ? ax < bx : a < b;
  });
  for (std::size_t k = 0; k < byLeftEdge_.size(); ++k) {
    const int i = byLeftEdge_[k];
    const Aabb& a = boxes[static_cast<std::size_t>(i)];
    for (std::size_t m = k + 1; m < byLeftEdge_.size(); ++m) {
      const int j = byLeftEdge_[m];
      const Aabb& b = boxes[static_cast<std::size_t>(j)];
      // Strictly greater, so boxes that share an edge still reach Touch. With a spanning x 0 to 2,
      // boxes starting at 1 and 2 are tested, and one starting at 2.5 ends the inner loop.
      if (b.min.x > a.max.x) break;  // every later box starts further right still
      if (Touch(a, b)) pairs_.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  // The sweep finds pairs in left-edge order; callers are promised index order.
  std::sort(pairs_.begin(), pairs_.end());
  return pairs_;
}

}  // namespace engine
