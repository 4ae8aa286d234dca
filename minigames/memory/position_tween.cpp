/*
 * Restarts a slide from its first point, killing the earlier tween so two never pull at one
 * object.
 */
#include "minigames/memory/position_tween.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace minigames {

void PositionTween::Restart() {
  if (_tween) _tween->Kill();
  transform().SetLocalPosition(from);
  _tween = engine::Tweens::LocalMove(transform(), to, duration);
  _tween->SetEase(ease);
}

}  // namespace minigames
