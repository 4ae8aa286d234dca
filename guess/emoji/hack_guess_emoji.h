#pragma once
// The emoji mix's two layers: a presentation layer shown while the level is
// introduced, and the interactive one (parent buttons and question) that
// StartHack brings in. EndHack hands the player's final mix to the
// presentation layer.
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"

class HackGuessEmoji : public engine::Behaviour {
 public:
  engine::GameObject* CanvasUI = nullptr;
  engine::SpriteRenderer* QuestionUI = nullptr;
  engine::GameObject* CanvasAnimation = nullptr;
  engine::SpriteRenderer* QuestionAnimation = nullptr;

  void Awake() override;
  void StartHack();
  void EndHack();

  bool started() const { return started_; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  bool started_ = false;
};

// The level's own cue for StartHack: once its sub-level is the one being
// played, it waits a beat (the target pops in) and brings the buttons in.
class HackStarter : public engine::Behaviour {
 public:
  float delay = 0.6f;
  void Update() override;

 private:
  float waited_ = 0;
};
