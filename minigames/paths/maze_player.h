#pragma once
// The maze's figure: a swipe slides it until something stops it; arriving
// on a goal tile wins. One press makes at most one slide.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "minigames/paths/maze_map.h"

namespace minigames {

class Maze;

class MazePlayer : public engine::Behaviour {
 public:
  GridPosition myPosition;
  glm::vec2 firstPoint{0};
  glm::vec2 lastPoint{0};
  float SwipeThreshold = 0.5f;  // world units
  bool swiped = false;
  bool End = false;
  float speed = 18;  // world units per second while sliding
  bool OnPosition = false;
  Maze* maze = nullptr;

  // Moves the figure onto the tile at myPosition.
  void SetPosition();
  void Update() override;

 private:
  void ReadSwipe();
  void Slide();
  void Arrive();

  bool pressed_ = false;  // the finger went down on this maze while it was playing
};

}  // namespace minigames
