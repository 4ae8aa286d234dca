#pragma once
// A face's authored slide: its local position from one point to another,
// over a set time and easing, played again from time 0 on request.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace minigames {

class PositionTween : public engine::Behaviour {
 public:
  glm::vec3 from{0};
  glm::vec3 to{0};
  float duration = 0.6f;
  engine::Ease ease = engine::Ease::InOutQuad;

  void Restart();
  bool IsPlaying() const { return _tween && _tween->IsPlaying(); }

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::TweenPtr _tween;
};

}  // namespace minigames
