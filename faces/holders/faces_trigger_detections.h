#pragma once
// Hands a child trigger's 2D notifications to whoever listens (a dragged
// face learns which slot lies under it).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/physics2d/collider2d.h"

class FacesTriggerDetections : public engine::Behaviour {
 public:
  engine::Event<engine::Collider2D&> TriggerStay2D;
  engine::Event<engine::Collider2D&> TriggerExit2D;

  void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerStay2D(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override {
    if (!TriggerStay2D.Empty()) TriggerStay2D.Invoke(other);
  }
  void OnTriggerExit2D(engine::Collider2D& other) override { TriggerExit2D.Invoke(other); }

 protected:
  bool WantsTick() const override { return false; }
};
