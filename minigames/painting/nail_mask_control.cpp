/*
 * Slides the mask in a straight line between two world positions that Start records once. Update
 * clamps MaskOffset, so 0.5 is halfway and 1.3 stops at the end.
 */
#include "minigames/painting/nail_mask_control.h"

#include <algorithm>

#include "engine/core/game_object.h"

void NailMaskControl::Start() {
  MaskOffset = 0;
  _initialPosition = transform().position();
  const engine::Transform* parent = transform().parent();
  _finalPosition = parent ? parent->position() : _initialPosition;
}

void NailMaskControl::Update() {
  const float t = std::clamp(MaskOffset, 0.f, 1.f);
  transform().SetPosition(_initialPosition + (_finalPosition - _initialPosition) * t);
}
