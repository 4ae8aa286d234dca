#pragma once
// The trigger broad phase: which boxes touch, without testing every pair.
// Boxes are sorted by their left edge and each is tested only against the
// boxes that start before it ends, so a scene of scattered colliders costs
// about n log n instead of n squared.
#include <glm/glm.hpp>

#include <utility>
#include <vector>

namespace engine {

struct Aabb {
  glm::vec3 min{0};
  glm::vec3 max{0};
};

class SweepAndPrune {
 public:
  // Every pair (i, j), i < j, of boxes that touch (a shared face counts),
  // sorted by i and then j: the order a loop over all pairs would meet them.
  // A box with a NaN edge touches nothing. The result lives until the next call.
  const std::vector<std::pair<int, int>>& Touching(const std::vector<Aabb>& boxes);

 private:
  // Members, so that a warm world sorts and collects without allocating.
  std::vector<int> byLeftEdge_;
  std::vector<std::pair<int, int>> pairs_;
};

}  // namespace engine
