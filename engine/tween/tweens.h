#pragma once
// Factories for the common tweens. Each starts playing at once on the
// current world's tween system.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

class TweenSystem : public WorldSystem {
 public:
  TweenPtr Add(TweenPtr tween);
  void AfterUpdate() override;
  void KillAll();
  // Kills every tween bound to this object (and optionally completes them first).
  int KillTweensOf(const GameObject& target, bool complete = false);
  std::size_t ActiveCount() const { return tweens_.size(); }

  // The current world's system, made on first use.
  static TweenSystem& Current();

 private:
  std::vector<TweenPtr> tweens_;
  std::vector<TweenPtr> adding_;
  bool updating_ = false;
};

namespace Tweens {

TweenPtr Move(Transform& t, glm::vec3 to, float duration);
TweenPtr MoveX(Transform& t, float to, float duration);
TweenPtr MoveY(Transform& t, float to, float duration);
TweenPtr LocalMove(Transform& t, glm::vec3 to, float duration);
TweenPtr Scale(Transform& t, glm::vec3 to, float duration);
TweenPtr Scale(Transform& t, float to, float duration);
TweenPtr Rotate(Transform& t, glm::vec3 toEulerDegrees, float duration);
// Shakes the scale by punch and settles back where it started: vibrato is the
// number of swings, elasticity (0..1) how far each swing goes past the start.
TweenPtr PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
TweenPtr PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
// Any float: getter reads the start, setter writes each step.
TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
TweenPtr Vec2(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to, float duration);
// A plain timer: calls OnComplete after the delay (useful for sequences).
TweenPtr Delay(float seconds);

// The offset of a punch at normalised time t (0 at both ends).
float PunchOffset(float t, int vibrato, float elasticity);

}  // namespace Tweens
}  // namespace engine
