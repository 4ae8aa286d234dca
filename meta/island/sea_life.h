#pragma once
// The sea around the islands keeps moving while the player builds: clouds
// and gulls drift across and wrap around, glints on the water twinkle.
#include "engine/core/behaviour.h"

// Drifts along x at a steady speed, wrapping from one edge to the other, and
// bobs up and down a little.
class Drift : public engine::Behaviour {
 public:
  float speed = 0.2f;  // world units per second; negative drifts left
  float minX = -8, maxX = 8;
  float bobHeight = 0;     // world units
  float bobPeriod = 2.5f;  // seconds
  float phase = 0;         // seconds

  void Start() override;
  void Update() override;

 private:
  float baseY_ = 0;
  float time_ = 0;
};

// Pulses its sprite's size and opacity, for glints on the water.
class Twinkle : public engine::Behaviour {
 public:
  float period = 2.2f;  // seconds
  float phase = 0;      // seconds
  float minScale = 0.4f, maxScale = 1.f;

  void Update() override;

 private:
  float time_ = 0;
};
