#pragma once
// A target zone of the swipe game, at one side. It shows the face that
// belongs on its side and judges each face that flies in: the wrong face
// turns it red and loses, the right one turns it green.
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/reaction/picture_view.h"

namespace minigames {

class Swiper;

class SwipeController : public engine::Behaviour {
 public:
  PictureView* winFace = nullptr;        // the face that belongs on this side
  engine::SpriteRenderer* sr = nullptr;  // the zone's background, coloured by the judgement
  Swiper* swiper = nullptr;              // the game this zone belongs to (a row may hold two)
  engine::Color firstColor = engine::Color::White();
  bool End = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  bool WantsTick() const override { return false; }
};

inline const engine::Color kSwipeRightColour{0.2f, 0.7f, 0.2f, 1};
inline const engine::Color kSwipeWrongColour{1, 0, 0, 1};

}  // namespace minigames
