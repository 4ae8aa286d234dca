#pragma once
// One card of the pairs game. A press turns it face up for a second of real
// time, unless two cards are up already. The turn is a real flip: the card
// narrows to its edge, changes side there and widens again; the logic (face
// up or not) changes at the press, the picture follows.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "faces/model/person.h"

namespace minigames {

class Pexeso;

class PexesoCard : public engine::Behaviour {
 public:
  static constexpr double kFaceUpSeconds = 1.0;
  static constexpr float kHalfTurnSeconds = 0.12f;

  faces::Person trueIdentity;            // the face, set at spawn
  bool flipped = false;                  // face up
  engine::SpriteRenderer* sr = nullptr;  // the card's own picture: back or front
  int pairID = 0;
  engine::SpritePtr otherSide;         // the back
  engine::SpritePtr frontSide;         // the front, under the face
  engine::GameObject* face = nullptr;  // the face figure, shown while the front is
  Pexeso* game = nullptr;              // set at spawn; the game outlives its cards

  void Awake() override;
  void Update() override;
  void OnPointerDown() override;

  engine::Routine flip();
  // The pair was found: the card stays face up, then pops away.
  void StartVanishing();

  // What a player sees now: the front side is towards them.
  bool ShowsFace() const { return _turn >= 0.5f; }
  // The card lies still, either side up (not mid-turn, not vanishing).
  bool AtRest() const { return _vanishAge < 0 && _turn == (flipped ? 1.f : 0.f); }
  bool Vanishing() const { return _vanishAge >= 0; }
  long long turnedOnFrame() const { return _turnedOnFrame; }

 protected:
  bool WantsTick() const override { return true; }

 private:
  void ShowSide(bool front);
  void Place();

  float _turn = 0;        // 0 back up, 1 face up; the x scale is |cos(pi * turn)|
  float _vanishAge = -1;  // seconds since the pair was found, or -1
  bool _showingFront = false;
  long long _turnedOnFrame = -1;
  glm::vec3 _restScale{1};
};

}  // namespace minigames
