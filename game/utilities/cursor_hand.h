#pragma once
#include "engine/core/behaviour.h"

// A drawn hand that replaces the system pointer (used in trailers and
// tutorials): it follows the pointer on the z = 0 plane.
class CursorHand : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};
