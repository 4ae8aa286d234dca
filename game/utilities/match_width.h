#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/camera.h"

// Fits the orthographic camera so that `sceneWidth` world units span the
// screen, but never shows less than 10 units of half-height.
class MatchWidth : public engine::Behaviour {
 public:
  float sceneWidth = 10;

  void SetUp();
  engine::Camera* camera() const { return _camera; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::Camera* _camera = nullptr;
};
