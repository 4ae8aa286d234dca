/*
 * Animates a button's scale through four states, one tween at a time. Enabling starts the appear,
 * which ends in pulsing or resting depending on the pop parameter; later changes of pop start the
 * pulse or settle it. The tweens all start through Play, which kills the one before, so two never
 * fight over the scale.
 */
#include "game/map/level_button_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

void LevelButtonAnimator::SetBool(std::string_view name, bool value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) it = parameters_.emplace(std::string(name), false).first;
  // Setting pop to true again doesn't restart a pulse that has run out; it has to go false first.
  if (it->second == value) return;
  it->second = value;
  if (name != kPop) return;
  // Mid-appear the new value is picked up when the appear ends.
  if (value && state_ == State::Resting) StartPulse();
  if (!value && state_ == State::Pulsing) Settle();
}

bool LevelButtonAnimator::GetBool(std::string_view name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second;
}

void LevelButtonAnimator::OnEnable() { Appear(); }

void LevelButtonAnimator::OnDisable() { Stop(); }

void LevelButtonAnimator::Appear() {
  transform().SetLocalScale({0, 0, 1});
  engine::TweenPtr grow = engine::Tweens::Scale(transform(), {1, 1, 1}, appearSeconds);
  grow->SetEase(engine::Ease::OutBack)->OnComplete([this] {
    if (GetBool(kPop)) {
      StartPulse();
    } else {
      state_ = State::Resting;
    }
  });
  Play(std::move(grow), State::Appearing);
}

void LevelButtonAnimator::Settle() {
  engine::TweenPtr settle = engine::Tweens::Scale(transform(), {1, 1, 1}, pulseSeconds / 2);
  settle->SetEase(engine::Ease::OutQuad)->OnComplete([this] { state_ = State::Resting; });
  // Already Resting while the scale still shrinks, so turning pop on meanwhile starts a pulse that
  // replaces this tween.
  Play(std::move(settle), State::Resting);
}

void LevelButtonAnimator::StartPulse() {
  engine::TweenPtr pulse = engine::Tweens::Scale(transform(), {pulseScale, pulseScale, 1}, pulseSeconds);
  // With the default values, eight halves of 0.55 s go up and back four times in 4.4 s.
  pulse->SetEase(engine::Ease::InOutSine)->SetLoops(pulseLoops, engine::LoopType::Yoyo);
  pulse->OnComplete([this] { state_ = State::Resting; });
  Play(std::move(pulse), State::Pulsing);
}

void LevelButtonAnimator::Play(engine::TweenPtr tween, State state) {
  if (tween_ && tween_ != tween) tween_->Kill();
  tween_ = std::move(tween);
  tween_->SetTarget(gameObject().handle());
  state_ = state;
}

void LevelButtonAnimator::Stop() {
  if (tween_) tween_->Kill();
  tween_.reset();
  // While Stopped, SetBool only records pop; the next enable reads it when its appear ends.
  state_ = State::Stopped;
}
