/*
 * Plays one authored animation by moving a value from `from` to `to` and writing it to the
 * property that kind selects. Restart and Rewind both kill the running tween before writing the
 * start value, so an old tween cannot overwrite it.
 */
#include "engine/ui/tween_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void TweenAnimation::Apply(glm::vec3 v) {
  switch (kind) {
    case Kind::Scale:
    case Kind::PunchScale: transform().SetLocalScale(v); break;
    case Kind::LocalMove: transform().SetLocalPosition(v); break;
    case Kind::AnchorPos:
      // Without the matching component this kind has no effect.
      if (auto* rect = GetComponent<RectTransform>()) rect->anchoredPosition = glm::vec2(v);
      break;
    case Kind::Fade:
      if (auto* group = GetComponent<CanvasGroup>()) group->alpha = v.x;
      break;
  }
}

void TweenAnimation::Kill() {
  if (tween_) tween_->Kill();
  tween_.reset();
}

void TweenAnimation::Restart() {
  Kill();
  Apply(from);
  // An inactive object just takes its start value; OnEnable plays the animation later if
  // playOnEnable is set.
  if (!gameObject().activeInHierarchy()) return;
  // Copied, so editing from or to during play counts from the next Restart.
  const glm::vec3 start = from, end = to;
  auto apply = [this, start, end](float p) {
    if (kind == Kind::PunchScale) {
      // The offset scales the distance between the two values: from 1 to 1.2, an offset of 0.5
      // gives 1.1.
      Apply(start + (end - start) * Tweens::PunchOffset(p, 6, 0.6f));
    } else {
      Apply(start + (end - start) * p);
    }
  };
  tween_ = std::make_shared<Tween>(duration, nullptr, apply);
  // PunchOffset shapes the motion itself, so the authored ease is left out for a punch.
  tween_->SetEase(kind == Kind::PunchScale ? Ease::Linear : ease)
      ->SetLoops(loops, loopType)
      ->SetDelay(delay)
      ->SetUpdate(realTime)
      ->SetTarget(gameObject().handle());
  TweenSystem::Current().Add(tween_);
}

void TweenAnimation::Rewind() {
  Kill();
  Apply(from);
}

void TweenAnimation::OnEnable() {
  if (playOnEnable) Restart();
}

void TweenAnimation::OnDisable() { Kill(); }

}  // namespace engine::ui
