#pragma once
// A path's root: its waypoints are its descendants, in hierarchy order.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/camera.h"

namespace minigames {

class PathEditor : public engine::Behaviour {
 public:
  engine::Color rayColor = engine::Color::White();
  std::vector<engine::Transform*> path_objs;

  // Collects every descendant, depth first, into path_objs (done when the
  // level is built, as an editor would when the path is authored).
  void CollectWaypoints();

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
