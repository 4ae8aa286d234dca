#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"

// Fits the orthographic camera so that `sceneWidth` world units span the
// screen, but never shows less than 10 units of half-height.
class MatchWidth : public engine::Behaviour {
 public:
  // The width our scenes are laid out in: what a 9:16 phone shows at the
  // least half-height of 10. Taller phones (20:9) fit this width too and show
  // more above and below instead of cutting the sides. (Art is rasterised for
  // a half-height of 10, so there it is drawn a little smaller, never blown up.)
  static constexpr float kLaidOutWidth = 11.25f;

  float sceneWidth = 10;

  void SetUp();
  // The half-height SetUp gives a camera on this screen.
  static float OrthographicSizeFor(float sceneWidth, const engine::Screen& screen);
  engine::Camera* camera() const { return _camera; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::Camera* _camera = nullptr;
};
