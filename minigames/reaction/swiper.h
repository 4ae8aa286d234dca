#pragma once
// Swipe left or right: a face shows up in the middle, one of the level's
// two faces; the player swipes it towards the side whose zone shows the
// same face. A wrong side loses at once; all faces right wins, and moves
// "swiper_level" on. A swipe fires while the finger is still down, as
// soon as it has gone SwipeThreshold across; one press makes one swipe.
//
// A row may hold two swipe levels, so each game keeps its own zones and
// faces rather than a single instance for the scene.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "faces/model/person.h"

namespace engine {
class TextLabel;
}

namespace minigames {

class SwipeController;
class SwipeFace;

inline constexpr const char* kSwiperLevelKey = "swiper_level";

class Swiper : public engine::Behaviour {
 public:
  struct Level {
    faces::Person left;
    faces::Person right;
  };

  SwipeController* left = nullptr;
  SwipeController* right = nullptr;
  // The faces, made up front, one for each round: each is handed out once
  // a level, so none in flight is ever taken back.
  std::vector<SwipeFace*> pooler;
  std::vector<Level> levels;
  glm::vec2 firstPoint{0};
  glm::vec2 lastPoint{0};
  float SwipeThreshold = 1.2f;
  bool swiped = false;
  SwipeFace* FaceToSwipe = nullptr;  // the face waiting in the middle; null once all are out
  int rounds = 5;
  int round = 0;
  bool End = false;
  bool lastOne = false;
  int current_level = 0;
  engine::TextLabel* RoundLabel = nullptr;  // "2 / 6": the face in the middle of how many

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnNextFace();
  void RightArrival();
  void Win();
  void Lose();
  bool Owns(const SwipeFace& face) const;
  int rightArrivals() const { return rightArrivals_; }
  bool started() const { return started_; }

 private:
  void Begin();
  engine::Routine FirstFace();

  bool started_ = false;
  bool pressed_ = false;  // the press under way began in this level's turn, on the level
  int rightArrivals_ = 0;
};

}  // namespace minigames
