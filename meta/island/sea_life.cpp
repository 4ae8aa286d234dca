/*
 * Moves or pulses the sea's pieces each frame, adding the frame time to a private clock that the
 * sine waves read.
 */
#include "meta/island/sea_life.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr float kTau = 6.2831853f;
}

// Bobbing is offset from this height each frame, so it cannot add up and carry the piece away.
void Drift::Start() { baseY_ = transform().localPosition().y; }

void Drift::Update() {
  time_ += world().time().deltaTime();
  glm::vec3 p = transform().localPosition();
  p.x += speed * world().time().deltaTime();
  if (p.x > maxX) p.x = minX;
  if (p.x < minX) p.x = maxX;
  if (bobHeight > 0 && bobPeriod > 0) p.y = baseY_ + bobHeight * std::sin(kTau * (time_ + phase) / bobPeriod);
  transform().SetLocalPosition(p);
}

void Twinkle::Update() {
  time_ += world().time().deltaTime();
  if (period <= 0) return;
  // 0 -> 1 -> 0 over a period, resting near 0 for a while between glints.
  const float wave = std::sin(kTau * (time_ + phase) / period);
  // Cutting the negative half leaves a 2 second period dark for 1 second.
  const float glint = wave > 0 ? wave * wave : 0;
  const float scale = minScale + (maxScale - minScale) * glint;
  transform().SetLocalScale({scale, scale, 1});
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color.a = glint;
}
