/*
 * Adds motion and click feedback to the UI. PopIn configures a scale component and hands it back
 * for the caller to collect, while Punch starts its tween directly. WireFeedback fills static
 * hooks that the selectables share.
 */
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tween_animation.h"
#include "game/managers/vibration_manager.h"
#include "ui/kit/kit.h"

namespace kit {

ui::TweenAnimation& PopIn(ui::RectTransform& rect, float duration, float delay) {
  auto* pop = rect.gameObject().AddComponent<ui::TweenAnimation>();
  pop->kind = ui::TweenAnimation::Kind::Scale;
  pop->from = {0.6f, 0.6f, 1};
  pop->to = {1, 1, 1};
  pop->duration = duration;
  pop->delay = delay;
  // OutBack overshoots, so the scale briefly passes 1 before it settles there.
  pop->ease = engine::Ease::OutBack;
  pop->realTime = true;  // popups open over a paused game
  return *pop;
}

void Punch(ui::RectTransform& rect, float amount, float duration) {
  engine::Tweens::PunchScale(rect.transform(), {amount, amount, 0}, duration, 6, 0.6f)->SetUpdate(true);
}

void WireFeedback() {
  ui::Selectable::onAnyClickSound = [] { engine::AudioSystem::Shared().Play("click"); };
  // The manager is looked up at each click, so it must exist by the first click rather than when
  // the hooks are set.
  ui::Selectable::onAnyClickHaptic = [] { Manager<VibrationManager>::Instance()->SmallVibration(); };
}

}  // namespace kit
