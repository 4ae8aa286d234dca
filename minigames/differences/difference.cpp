/*
 * Handles a press on one spot: the pressed copy marks itself and its twin directly, and only the
 * pressed copy raises FoundDifference, so listeners on both copies hear one event per spot.
 */
#include "minigames/differences/difference.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/seam/level_result.h"

namespace minigames {
namespace {

constexpr float kTickPop = 0.3f;

}  // namespace

void Difference::OnPointerDown() {
  if (found_ || !LevelResult::IsPlaying(gameObject())) return;
  MarkFound();
  if (Difference* other = twin.get()) other->MarkFound();
  FoundDifference.Invoke();
}

void Difference::MarkFound() {
  if (found_) return;
  found_ = true;
  ShowAnimation();
}

void Difference::ShowAnimation() const {
  if (!Tick) return;
  Tick->SetActive(true);
  engine::Transform& tick = Tick->transform();
  // Read before shrinking, since it is the size the tween returns to.
  const glm::vec3 size = tick.localScale();
  tick.SetLocalScale(size * 0.3f);
  engine::Tweens::Scale(tick, size, kTickPop)->SetEase(engine::Ease::OutBack);
}

}  // namespace minigames
