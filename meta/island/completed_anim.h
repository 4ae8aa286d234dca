#pragma once
// A completion badge: every time it appears it grows from nothing and then
// keeps pulsing gently.
#include "engine/core/behaviour.h"

class CompletedAnim : public engine::Behaviour {
 public:
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kPulseSeconds = 0.5f;

  void OnEnable() override;

 protected:
  bool WantsTick() const override { return false; }
};
