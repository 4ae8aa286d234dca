/*
 * A tile that shows one character and passes pointer events on to its listeners.
 */
#include "guess/word/letter.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"

void Letter::Awake() {
  _used = false;
  _renderer = GetComponent<engine::SpriteRenderer>();
  _collider = GetComponent<engine::Collider>();
}

void Letter::Init(char letter) {
  _charLetter = letter;
  if (Text) Text->text.assign(1, letter);
}

void Letter::Paint(engine::Color color) {
  if (_renderer) _renderer->color = color;
}

void Letter::OnPointerDown() { MouseDown.Invoke(); }
void Letter::OnPointerUp() { MouseUp.Invoke(); }

// Casts a ray from the main camera through the pointer; a missing or disabled collider counts as
// not hit.
bool Letter::PointerOver() const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !_collider || !_collider->isActiveAndEnabled()) return false;
  const engine::Ray ray = camera->ScreenPointToRay(world().input().mousePosition());
  return _collider->Raycast(ray, std::numeric_limits<float>::infinity()).has_value();
}

// MouseOver is raised on each update while the pointer stays on the tile, not just on entering, so
// listeners must cope with repeats. Without listeners the raycast is skipped.
void Letter::Update() {
  if (!MouseOver.Empty() && PointerOver()) MouseOver.Invoke(this);
}
