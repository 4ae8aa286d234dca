/*
 * Shows the verdict on an answer as a badge that grows in on a parent, and as a sideways shake.
 * The badge is a child of the object it judges, so it moves along when that object is shaken.
 */
#include "guess/common/guess_feedback.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "guess/common/guess_art.h"

namespace guess::feedback {

engine::GameObject* PopBadge(engine::Transform& parent, glm::vec3 at, bool right, float size, float lifetime) {
  engine::GameObject* badge = engine::GameObject::Create(right ? "Tick" : "Cross", &parent);
  badge->transform().SetLocalPosition(at);
  auto* sprite = badge->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = right ? guess_art::Tick(size) : guess_art::Cross(size);
  sprite->sortingOrder = kBadgeOrder;
  // Starts at a fifth of full size; the OutBack ease then runs a little past 1 before it settles.
  badge->transform().SetLocalScale(glm::vec3(0.2f, 0.2f, 1));
  engine::Tweens::Scale(badge->transform(), glm::vec3(1), 0.35f)->SetEase(engine::Ease::OutBack);
  // With the default lifetime of 0 nothing is scheduled, and the caller may keep the returned
  // badge.
  if (lifetime > 0) badge->world().Destroy(badge, lifetime);
  return badge;
}

void Shake(engine::Transform& target) { engine::Tweens::PunchPosition(target, {0.35f, 0, 0}, 0.45f, 12, 0.6f); }

}  // namespace guess::feedback
