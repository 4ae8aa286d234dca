#pragma once
// Tweens animate a value over time: positions, scales, UI anchors, any float.
//
//   engine::Tweens::Scale(transform(), {1.2f, 1.2f, 1}, 0.3f)
//       ->SetLoops(2, engine::LoopType::Yoyo)->OnComplete([] { ... });
//
// A tween reads its start value when it first runs (after its delay), so two
// tweens queued one after another each start where the other left off. A
// tween bound to a scene object dies silently with it.
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // apply(progress): progress is the eased [0, 1] position along the tween
  // (may overshoot for back and elastic curves). begin() captures start values.
  Tween(float duration, std::function<void()> begin, std::function<void(float)> apply);

  Tween* SetEase(Ease ease) {
    ease_ = ease;
    return this;
  }
  Tween* SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops;
    loopType_ = type;
    return this;
  }
  Tween* SetDelay(float seconds) {
    delay_ = seconds;
    return this;
  }
  Tween* SetUpdate(bool realTime) {
    realTime_ = realTime;
    return this;
  }  // true: ignores the time scale
  Tween* SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return this;
  }
  Tween* SetTarget(Handle<GameObject> target) {
    target_ = std::move(target);
    hasTarget_ = true;
    return this;
  }
  Tween* OnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return this;
  }

  void Kill(bool complete = false);
  void Complete();  // jumps to the end and fires OnComplete
  void Pause() { playing_ = false; }
  void Play();
  void Rewind();   // back to the start values, paused
  void Restart();  // from time 0 (with its delay), playing

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool realTime() const { return realTime_; }
  float duration() const { return duration_; }
  float elapsed() const { return elapsed_; }
  const GameObject* target() const { return target_.get(); }
  int completedLoops() const { return completedLoops_; }

  // Advances by dt seconds. Returns false once the tween should be dropped.
  bool Advance(float dt);

 private:
  void ApplyAt(float loopTime, int loopIndex);
  bool TargetGone() const { return hasTarget_ && !target_; }

  float duration_;
  std::function<void()> begin_;
  std::function<void(float)> apply_;
  std::function<void()> onComplete_;
  Ease ease_ = Ease::OutQuad;
  LoopType loopType_ = LoopType::Restart;
  int loops_ = 1;  // -1: for ever
  float delay_ = 0;
  float delayElapsed_ = 0;
  float elapsed_ = 0;  // inside the current loop
  int completedLoops_ = 0;
  bool realTime_ = false;
  bool autoKill_ = true;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool hasTarget_ = false;
  Handle<GameObject> target_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
