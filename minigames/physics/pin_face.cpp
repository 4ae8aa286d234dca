/*
 * Tracks what happens to faces as physics callbacks arrive. Contact turns a collectable face from
 * grey to converted, and entering the goal's trigger sends one event, which for a collectable
 * carries whether it was converted at that moment.
 */
#include "minigames/physics/pin_face.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace minigames {
namespace {

// An unconverted face is drawn washed out in the house's disabled grey.
const engine::Color kGreyed = engine::Color::Hex(0xb9b3cc);

// Pins carry trigger colliders too, so a face looks for the goal's marker component before it
// counts an arrival.
bool IsGoal(const engine::Collider2D& other) {
  return !other.IsDestroyed() && other.gameObject().GetComponent<PullThePinWin>() != nullptr;
}

}  // namespace

void PinFace::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_arrived || !IsGoal(other)) return;
  _arrived = true;
  CheckNormalFace.Invoke();
}

void CollectablePinFace::Grey() {
  for (engine::SpriteRenderer* part : figure) part->color = kGreyed;
}

void CollectablePinFace::Convert() {
  if (_converted) return;
  _converted = true;
  if (!_spriteRenderer && look) _spriteRenderer = look->gameObject().GetComponent<engine::SpriteRenderer>();
  if (_spriteRenderer && Face) _spriteRenderer->sprite = Face;
  for (engine::SpriteRenderer* part : figure) part->color = engine::Color::White();
  if (look) engine::Tweens::PunchScale(*look, {0.25f, 0.25f, 0}, 0.35f, 6, 0.6f);
}

// Conversion spreads on stay, not on first touch: two grey faces may already be resting together
// when one of them is converted, and the lasting contact then passes it on.
void CollectablePinFace::OnCollisionStay2D(engine::Collision2D& collision) {
  if (_converted || !collision.collider || collision.collider->IsDestroyed()) return;
  const engine::GameObject& other = collision.collider->gameObject();
  const auto* collectable = other.GetComponent<CollectablePinFace>();
  if (other.GetComponent<PinFace>() || (collectable && collectable->Converted())) Convert();
}

void CollectablePinFace::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_arrived || !IsGoal(other)) return;
  _arrived = true;
  CheckCollectableFace.Invoke(_converted);
}

}  // namespace minigames
