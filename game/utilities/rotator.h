#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"

// Spins an object about its local axes, each weighted, in degrees per second.
class Rotator : public engine::Behaviour {
 public:
  float speed = 0;
  std::int16_t axisX = 0;
  std::int16_t axisY = 0;
  std::int16_t axisZ = 1;

  void Update() override;
};

// Spins an object about its own z axis, in degrees per second.
class RotatorObject : public engine::Behaviour {
 public:
  float Speed = 0;

  void Update() override;
};
