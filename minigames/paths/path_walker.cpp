/*
 * Moves a walker by one time step and advances its target by at most one waypoint per call.
 */
#include "minigames/paths/path_walker.h"

namespace minigames {

bool PathWalker::Step(float dt) {
  if (points.size() < 2 || target < 0 || target >= static_cast<int>(points.size())) return false;
  const glm::vec2 goal = points[static_cast<std::size_t>(target)];
  const glm::vec2 toGo = goal - position;
  const float left = glm::length(toGo);
  const float step = speed * dt;
  position = left <= step ? goal : position + toGo / left * step;
  // Tested after the move. With a large reachDistance the walker turns towards the next waypoint
  // before touching this one.
  if (glm::distance(position, goal) > reachDistance) return false;
  if (target < static_cast<int>(points.size()) - 1) {
    ++target;
    return false;
  }
  if (loops) {
    target = 0;
    return false;
  }
  finished = true;
  return true;
}

}  // namespace minigames
