#pragma once
// The faces of pull the pin. A plain face reports reaching the goal; a
// collectable face must meet a plain face (or a face it already met) on the
// way, or reaching the goal loses. Each face reports its first arrival only:
// one that bounces out of the goal and back is still one face home.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace minigames {

// The goal zone's trigger.
class PullThePinWin : public engine::Behaviour {
 protected:
  bool WantsTick() const override { return false; }
};

class PinFace : public engine::Behaviour {
 public:
  engine::Event<> CheckNormalFace;
  bool Arrived() const { return _arrived; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  bool _arrived = false;
};

class CollectablePinFace : public engine::Behaviour {
 public:
  engine::SpritePtr Face;  // the bubble once converted
  // The face's drawing, greyed until it is converted.
  std::vector<engine::SpriteRenderer*> figure;
  engine::Transform* look = nullptr;  // art child: the converting bounce plays on it
  engine::Event<bool> CheckCollectableFace;

  bool Converted() const { return _converted; }
  bool Arrived() const { return _arrived; }
  // Washes the figure out until the face is converted.
  void Grey();
  void Convert();
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  bool _converted = false;
  bool _arrived = false;
  engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace minigames
