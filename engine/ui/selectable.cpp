/*
 * Drives the pressed look of a clickable element and passes clicks on to OnClicked. Pointer events
 * choose pressed or released, AnimateTo starts a tween between the two, and each tween step goes
 * through ApplyAmount, which sets scale and tint from one number. The resting scale is recorded
 * when the look first appears and put back by ResetLook, so the look must end there before a new
 * scale is recorded.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/process_statics.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event_system.h"

namespace engine::ui {

std::function<void()> Selectable::onAnyClickSound;
std::function<void()> Selectable::onAnyClickHaptic;

namespace {
[[maybe_unused]] const bool kStaticsRegistered = RegisterProcessStatics("ui::Selectable", [] {
  Selectable::onAnyClickSound = nullptr;
  Selectable::onAnyClickHaptic = nullptr;
});
}  // namespace

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(gameObject()).interactable; }

void Selectable::PlayClickFeedback() {
  if (onAnyClickSound) Guarded("ui", "click sound", [] { onAnyClickSound(); });
  if (onAnyClickHaptic) Guarded("ui", "click haptic", [] { onAnyClickHaptic(); });
}

Graphic* Selectable::TintTarget() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::ApplyAmount(float amount) {
  amount_ = amount;
  // Relative to the resting scale: with pressedScale 0.92, amount 1 gives 0.92 of it, and an
  // overshoot to -0.1 gives 1.008.
  transform().SetLocalScale(restScale_ * (1.f + (pressedScale - 1.f) * amount));
  if (Graphic* g = TintTarget()) {
    // The tint does not overshoot: brighter than the art would look wrong.
    const float t = std::clamp(amount, 0.f, 1.f);
    // Blends from white (no change) to the pressed tint: 0.8 at t 0.5 gives 0.9.
    auto mix = [t](float pressed) { return 1.f + (pressed - 1.f) * t; };
    g->SetStateTint(Color{mix(pressedTint.r), mix(pressedTint.g), mix(pressedTint.b), mix(pressedTint.a)});
  }
}

void Selectable::AnimateTo(bool pressed) {
  if (pressed == pressedLook_) return;
  pressedLook_ = pressed;
  if (tween_) tween_->Kill();
  // A press during the spring back skips this, otherwise the half-shrunk scale would be taken as
  // the resting one.
  if (!lookShown_) {
    // Whatever scale the game gave the element is where it rests.
    restScale_ = transform().localScale();
    lookShown_ = true;
  }
  // Starts from the amount now showing, so a reversal halfway does not jump.
  const float from = amount_;
  const float to = pressed ? 1.f : 0.f;
  // The tween callbacks hold a handle, not a pointer, and do nothing once the element is gone.
  auto self = handle<Selectable>();
  tween_ = std::make_shared<Tween>(pressed ? pressSeconds : releaseSeconds, nullptr, [self, from, to](float p) {
    if (Selectable* s = self.get()) s->ApplyAmount(from + (to - from) * p);
  });
  tween_->SetEase(pressed ? Ease::OutQuad : Ease::OutBack)->SetUpdate(true)->SetTarget(gameObject().handle());
  if (!pressed) {
    tween_->OnComplete([self] {
      if (Selectable* s = self.get()) s->ResetLook();
    });
  }
  TweenSystem::Current().Add(tween_);
}

void Selectable::ResetLook() {
  if (!lookShown_) return;
  ApplyAmount(0.f);
  transform().SetLocalScale(restScale_);
  lookShown_ = false;
}

void Selectable::OnPointerDown() {
  held_ = true;
  if (IsInteractable()) AnimateTo(true);
}

void Selectable::OnPointerDrag() {
  if (!held_ || !IsInteractable()) return;
  // Sliding off the element lets it go; sliding back presses it again.
  const auto& events = UiEventSystem::Of(world());
  // Called on each drag; AnimateTo returns early while the answer stays the same, so the tween is
  // not restarted.
  AnimateTo(events.TargetAt(world().input().mousePosition()) == &gameObject());
}

void Selectable::OnPointerUp() {
  held_ = false;
  AnimateTo(false);
}

void Selectable::OnPointerClick() {
  if (!IsInteractable()) return;
  if (clickFeedback) PlayClickFeedback();
  OnClicked();
}

void Selectable::OnDisable() {
  held_ = false;
  // Set directly, without a spring back, so that the next press after enabling gets past the early
  // return in AnimateTo.
  pressedLook_ = false;
  if (tween_) tween_->Kill();
  tween_ = nullptr;
  ResetLook();
}

}  // namespace engine::ui
