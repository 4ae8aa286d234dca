#pragma once
// One letter tile of the word trace. It reports the finger pressing it,
// resting over it (every frame, pressed or not: a touch sliding over a tile
// counts as over it) and lifting.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"

class Letter : public engine::Behaviour {
 public:
  engine::Event<Letter*> MouseOver;
  engine::Event<> MouseDown;
  engine::Event<> MouseUp;
  engine::TextLabel* Text = nullptr;

  void Awake() override;
  void Update() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

  void Init(char letter);
  bool CanUse() const { return !_used; }
  void Use() { _used = true; }
  void NotUse() { _used = false; }
  void Paint(engine::Color color);
  char CharLetter() const { return _charLetter; }

  // The game sets the selection itself, as these fields.
  bool _used = false;
  engine::SpriteRenderer* _renderer = nullptr;

 private:
  bool PointerOver() const;

  engine::Collider* _collider = nullptr;
  char _charLetter = 0;
};
