#pragma once
// An authored animation on an object: what windows, popups and badges play
// when they appear. Restart plays it from time 0; Rewind puts it back.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

namespace engine::ui {

class TweenAnimation : public Behaviour {
 public:
  enum class Kind { Scale, LocalMove, AnchorPos, Fade, PunchScale };

  Kind kind = Kind::Scale;
  glm::vec3 from{0.f};
  glm::vec3 to{1.f};
  float duration = 0.3f;
  float delay = 0.f;
  Ease ease = Ease::OutBack;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = true;  // interface animations play while the game is paused
  bool playOnEnable = false;

  // Jumps to time 0 (the `from` value) and plays.
  void Restart();
  // Puts the object at the `from` value and stops.
  void Rewind();
  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Apply(glm::vec3 value);
  void Kill();
  TweenPtr tween_;
};

}  // namespace engine::ui
