#pragma once
// One face of the swipe game. "SwipeLeft" or "SwipeRight" sends it on its
// flight: out of the middle, through that side's target zone and off the
// screen. The flight runs on its own, so a new press never touches it.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace minigames {

inline constexpr const char* kSwiperFaceTag = "SwiperFace";

class SwipeFace : public engine::Behaviour {
 public:
  int picture = 0;       // 0: the level's left face, 1: its right face
  float flightX = 8.0f;  // how far out (level units) the flight ends
  float flightSeconds = 0.5f;

  // Takes its place in the middle, ready to be swiped.
  void Ready(glm::vec3 localPosition, int picture);
  // "SwipeLeft" or "SwipeRight"; any other name does nothing.
  void SetTrigger(std::string_view trigger);
  bool flying() const { return direction_ != 0; }
  int direction() const { return direction_; }  // -1 left, +1 right, 0 waiting

  void Update() override;

 private:
  glm::vec3 from_{0};
  float flown_ = 0;
  int direction_ = 0;
};

}  // namespace minigames
