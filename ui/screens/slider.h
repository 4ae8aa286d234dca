#pragma once
#include <algorithm>

#include "engine/core/behaviour.h"

// A 0..1 value shown by whatever the screen wires to onValue (a filled bar).
class Slider : public engine::Behaviour {
 public:
  float value() const { return value_; }
  void SetValue(float v) { value_ = std::clamp(v, 0.f, 1.f); }

 protected:
  bool WantsTick() const override { return false; }

 private:
  float value_ = 0;
};
