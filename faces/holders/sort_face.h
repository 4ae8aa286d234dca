#pragma once
// A face the player drags between face holders (the sorting game's faces,
// and the faces of the outline guess). It sticks to a holder that accepts
// it; otherwise it goes back to the holder it last stuck to.
#include "engine/core/behaviour.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

class FaceHolder;

class SortFace : public engine::Behaviour {
 public:
  static constexpr int kHeldOrderRaise = 100;

  FaceHolder* current_holder = nullptr;
  FaceHolder* last_holder = nullptr;
  bool Grabbed = false;

  void StickToHolder(FaceHolder& holder);
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::SpriteRenderer* picture() const { return GetComponent<engine::SpriteRenderer>(); }

 protected:
  bool WantsTick() const override { return false; }

 private:
  static FaceHolder* HolderOf(engine::Collider& other);
  void Lift(bool up);
  bool lifted_ = false;
};
