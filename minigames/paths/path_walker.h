#pragma once
// A figure walking an authored path, as plain numbers: the scene's
// FollowPath and the bot's look-ahead step it the same way.
#include <vector>

#include <glm/glm.hpp>

namespace minigames {

struct PathWalker {
  std::vector<glm::vec2> points;  // world waypoints
  glm::vec2 position{0};
  int target = 1;           // CurrentWayPointID
  float speed = 1;          // world units per second
  float reachDistance = 1;  // a waypoint this close counts as reached
  bool loops = false;       // an obstacle heads back to waypoint 0 after the last
  bool finished = false;    // a follower reached its last waypoint

  // Moves towards the target by at most speed x dt, then aims at the next
  // waypoint when this one is reached. Returns true on reaching the last
  // waypoint of a path that does not loop.
  bool Step(float dt);
};

}  // namespace minigames
