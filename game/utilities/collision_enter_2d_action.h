#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

// Turns a 2D trigger overlap into a callback with the other collider.
class CollisionEnter2DAction : public engine::Behaviour {
 public:
  engine::Event<engine::Collider2D&> EnterTrigger;

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    if (!EnterTrigger.Empty()) EnterTrigger.Invoke(other);
  }

 protected:
  bool WantsTick() const override { return false; }
};
