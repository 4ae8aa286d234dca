#pragma once
// A figure on a path. The follower walks while the finger is held and stops
// the moment it is lifted; obstacles walk their loops from the first frame.
// The follower touching an obstacle tumbles off and loses; the end of its
// path wins.
#include "engine/core/behaviour.h"
#include "minigames/paths/path_walker.h"

namespace minigames {

class PathEditor;
class PathManager;

class FollowPath : public engine::Behaviour {
 public:
  enum class Role { Obstacle = 0, Follower = 1 };

  PathEditor* PathToFollow = nullptr;
  int CurrentWayPointID = 0;
  float speed = 1;
  float reachDistance = 1;
  bool Win = false;
  Role role = Role::Obstacle;
  bool OnPath = false;
  PathManager* manager = nullptr;  // the level's own manager

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // The walk as plain numbers, for the bot's look-ahead.
  PathWalker Walker() const;

 private:
  bool InCurrentLevel() const;
};

}  // namespace minigames
