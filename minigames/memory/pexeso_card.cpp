/*
 * Drives a card's flip and its pop once the pair is found. A press starts flip, which sets the
 * logic at once and lists the card with the game; Update then moves _turn after that logic, and
 * Place turns it into scale, side and face figure.
 */
#include "minigames/memory/pexeso_card.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/seam/level_result.h"
#include "minigames/memory/pexeso.h"

namespace minigames {
namespace {

// A found pair stays face up a moment, swells, then shrinks away within the
// game's 1.3 s vanish.
constexpr float kVanishHold = 0.35f;
constexpr float kVanishSwell = 0.25f;
constexpr float kVanishShrink = 0.55f;
constexpr float kSwellScale = 1.15f;

// Rises along a quarter sine from 1 to 1.15, then falls in a straight line: 1.15 at age 0.6, half
// of that at 0.875. From age 1.15 on, the max holds it at 0 instead of letting it go negative.
float VanishScale(float age) {
  if (age < kVanishHold) return 1;
  age -= kVanishHold;
  if (age < kVanishSwell) return 1 + (kSwellScale - 1) * std::sin(age / kVanishSwell * std::numbers::pi_v<float> / 2);
  age -= kVanishSwell;
  return kSwellScale * std::max(0.f, 1 - age / kVanishShrink);
}

}  // namespace

void PexesoCard::Awake() {
  sr = GetComponent<engine::SpriteRenderer>();
  _restScale = transform().localScale();
  if (face) face->SetActive(false);
}

void PexesoCard::OnPointerDown() {
  if (!game || !LevelResult::IsPlaying(gameObject())) return;
  if (!flipped && game->flippedCards.size() <= 1) StartRoutine(flip());
}

engine::Routine PexesoCard::flip() {
  flipped = true;
  _turnedOnFrame = world().time().frameCount();
  game->flippedCards.push_back(this);
  co_await engine::RealSeconds(kFaceUpSeconds);
  flipped = false;
  std::erase(game->flippedCards, this);
}

void PexesoCard::StartVanishing() { _vanishAge = 0; }

void PexesoCard::Update() {
  if (AtRest()) return;
  const float dt = world().time().unscaledDeltaTime();
  const float target = flipped || Vanishing() ? 1.f : 0.f;
  const float step = dt / (2 * kHalfTurnSeconds);
  // min and max land _turn exactly on its target, which AtRest and the test for 1 below compare
  // with ==. A whole turn takes 0.24 s, the edge coming at 0.12 s.
  _turn = _turn < target ? std::min(target, _turn + step) : std::max(target, _turn - step);
  // The vanish starts once the face is fully shown.
  if (Vanishing() && _turn == 1.f) _vanishAge += dt;
  Place();
}

void PexesoCard::Place() {
  ShowSide(ShowsFace());
  const float width = std::abs(std::cos(std::numbers::pi_v<float> * _turn));
  const float size = Vanishing() ? VanishScale(_vanishAge) : 1.f;
  transform().SetLocalScale({_restScale.x * width * size, _restScale.y * size, _restScale.z});
}

void PexesoCard::ShowSide(bool front) {
  if (front == _showingFront) return;
  _showingFront = front;
  if (sr) sr->sprite = front ? frontSide : otherSide;
  if (face) face->SetActive(front);
}

}  // namespace minigames
