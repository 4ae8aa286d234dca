/*
 * Runs one tween as a small state machine: Advance waits out the delay, captures start values once
 * through begin_, then counts loops and applies eased progress until the last loop ends. The other
 * methods move the same flags and counters by hand.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Tween::Tween(float duration, std::function<void()> begin, std::function<void(float)> apply)
    : duration_(std::max(0.f, duration)), begin_(std::move(begin)), apply_(std::move(apply)) {}

void Tween::ApplyAt(float loopTime, int loopIndex) {
  float t = duration_ > 0 ? std::clamp(loopTime / duration_, 0.f, 1.f) : 1.f;
  // Odd loops run backwards, so a two-loop Yoyo ends on its start value.
  if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.f - t;
  apply_(Evaluate(ease_, t));
}

bool Tween::Advance(float dt) {
  if (killed_) return false;
  if (TargetGone()) {
    killed_ = true;
    return false;
  }
  // A paused tween is kept; a finished one only when auto-kill is off.
  if (!playing_ || complete_) return !complete_ || !autoKill_;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return true;
    // Time beyond the delay isn't lost: delay 0.5 reached at 0.6 animates 0.1.
    dt = delayElapsed_ - delay_;
  }
  if (!started_) {
    started_ = true;
    if (begin_) begin_();
  }
  elapsed_ += dt;
  // One long step may cross several loops: duration 1, three loops and dt 2.5 leave 0.5 in the
  // third.
  while (elapsed_ >= duration_ && (loops_ < 0 || completedLoops_ < loops_ - 1)) {
    elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
    ++completedLoops_;
    if (duration_ <= 0 && loops_ < 0) break;  // a zero-length endless loop must not spin
  }
  if (elapsed_ >= duration_ && loops_ >= 0 && completedLoops_ >= loops_ - 1) {
    elapsed_ = duration_;
    ApplyAt(duration_, completedLoops_);
    completedLoops_ = std::max(1, loops_);
    complete_ = true;
    if (onComplete_) onComplete_();
    return !autoKill_;
  }
  ApplyAt(elapsed_, completedLoops_);
  return true;
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !complete_) Complete();
  killed_ = true;
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (!started_) {
    started_ = true;
    if (begin_) begin_();
  }
  const int lastLoop = loops_ < 0 ? 0 : std::max(0, loops_ - 1);
  ApplyAt(duration_, lastLoop);
  complete_ = true;
  if (onComplete_) onComplete_();
  if (autoKill_) killed_ = true;
}

void Tween::Play() {
  if (!killed_) playing_ = true;
}

void Tween::Rewind() {
  if (killed_) return;
  // Before the first run no start values have been captured, so there is nothing to restore.
  if (started_) ApplyAt(0, 0);
  elapsed_ = 0;
  delayElapsed_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  playing_ = false;
}

void Tween::Restart() {
  if (killed_) return;
  Rewind();
  playing_ = true;
}

}  // namespace engine
