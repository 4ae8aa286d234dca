/*
 * Keeps the running tweens of a world and builds the common ones. A typical factory makes a Tween
 * from a begin callback, which stores the start value, and an apply callback, which writes the
 * value for progress p, then hands it to the current world's system. AfterUpdate advances the
 * list, drops the tweens that are done and only then takes in those added meanwhile. Factories
 * working on a Transform also bind the tween to its game object, which is how KillTweensOf finds
 * it.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/guard.h"
#include "engine/core/world.h"

namespace engine {

TweenSystem& TweenSystem::Current() {
  World& w = World::Current();
  if (auto* s = w.GetSystem<TweenSystem>()) return *s;
  return w.AddSystem<TweenSystem>();
}

TweenPtr TweenSystem::Add(TweenPtr tween) {
  (updating_ ? adding_ : tweens_).push_back(tween);
  return tween;
}

void TweenSystem::AfterUpdate() {
  const Time& time = World::Current().time();
  updating_ = true;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr& t = tweens_[i];
    const float dt = t->realTime() ? time.unscaledDeltaTime() : time.deltaTime();
    // keep stays false unless Advance returns true, so an update that fails before then also ends
    // with its slot cleared.
    bool keep = false;
    if (!Guarded("tween", "update", [&] { keep = t->Advance(dt); })) t->Kill();
    if (!keep) {
      t->Kill();
      // The slot is only nulled here, so indices stay valid during the loop; the erase below
      // compacts the list in one pass.
      t = nullptr;
    }
  }
  updating_ = false;
  tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), nullptr), tweens_.end());
  // Joining after the loop means a tween added during this update gets its first Advance in the
  // next one.
  tweens_.insert(tweens_.end(), adding_.begin(), adding_.end());
  adding_.clear();
}

void TweenSystem::KillAll() {
  for (auto& t : tweens_) t->Kill();
  for (auto& t : adding_) t->Kill();
}

int TweenSystem::KillTweensOf(const GameObject& target, bool complete) {
  int n = 0;
  auto killIf = [&](std::vector<TweenPtr>& list) {
    for (auto& t : list) {
      // Slots cleared earlier in a running AfterUpdate are null until its erase, so the test for t
      // must come first. Tweens that are no longer active are not counted in the result.
      if (t && t->IsActive() && t->target() == &target) {
        t->Kill(complete);
        ++n;
      }
    }
  };
  killIf(tweens_);
  killIf(adding_);
  return n;
}

namespace Tweens {
namespace {

TweenPtr Start(Transform& t, float duration, std::function<void()> begin, std::function<void(float)> apply) {
  auto tween = std::make_shared<Tween>(duration, std::move(begin), std::move(apply));
  tween->SetTarget(t.gameObject().handle());
  return TweenSystem::Current().Add(tween);
}

template <typename Get, typename Set>
TweenPtr Vec3Tween(Transform& t, Get get, Set set, glm::vec3 to, float duration) {
  // Both callbacks capture by copy, so the start value lives behind a shared pointer: what begin
  // stores is what apply reads. It is read when begin runs, not when the tween is built. From 2 to
  // 10, p = 0.25 gives 2 + 8 * 0.25 = 4.
  auto from = std::make_shared<glm::vec3>();
  Transform* tr = &t;
  return Start(
      t, duration, [=] { *from = get(*tr); }, [=](float p) { set(*tr, *from + (to - *from) * p); });
}

}  // namespace

TweenPtr Move(Transform& t, glm::vec3 to, float duration) {
  return Vec3Tween(
      t, [](Transform& x) { return x.position(); }, [](Transform& x, glm::vec3 v) { x.SetPosition(v); }, to, duration);
}

TweenPtr MoveX(Transform& t, float to, float duration) {
  auto from = std::make_shared<float>();
  Transform* tr = &t;
  return Start(
      t, duration, [=] { *from = tr->position().x; },
      [=](float p) {
        // Reads the position afresh at each step and replaces x alone, so a MoveY running on the
        // same Transform keeps its effect. Move writes all three components and would override it.
        glm::vec3 v = tr->position();
        v.x = *from + (to - *from) * p;
        tr->SetPosition(v);
      });
}

TweenPtr MoveY(Transform& t, float to, float duration) {
  auto from = std::make_shared<float>();
  Transform* tr = &t;
  return Start(
      t, duration, [=] { *from = tr->position().y; },
      [=](float p) {
        glm::vec3 v = tr->position();
        v.y = *from + (to - *from) * p;
        tr->SetPosition(v);
      });
}

TweenPtr LocalMove(Transform& t, glm::vec3 to, float duration) {
  return Vec3Tween(
      t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, glm::vec3 v) { x.SetLocalPosition(v); }, to,
      duration);
}

TweenPtr Scale(Transform& t, glm::vec3 to, float duration) {
  return Vec3Tween(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, glm::vec3 v) { x.SetLocalScale(v); }, to,
      duration);
}

TweenPtr Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }

// Blends the three angles as plain numbers and does not look for the shorter way round: from 350
// to 10 degrees passes through 180 at the halfway point.
TweenPtr Rotate(Transform& t, glm::vec3 toEulerDegrees, float duration) {
  return Vec3Tween(
      t, [](Transform& x) { return x.localEulerAngles(); }, [](Transform& x, glm::vec3 v) { x.SetLocalEulerAngles(v); },
      toEulerDegrees, duration);
}

float PunchOffset(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  const float swings = static_cast<float>(std::max(1, vibrato));
  float s = std::sin(t * swings * std::numbers::pi_v<float>);
  if (s < 0) s *= std::clamp(elasticity, 0.f, 1.f);
  return s * (1 - t);
}

namespace {
template <typename Get, typename Set>
TweenPtr Punch(Transform& t, Get get, Set set, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  auto from = std::make_shared<glm::vec3>();
  Transform* tr = &t;
  auto tween = Start(
      t, duration, [=] { *from = get(*tr); },
      [=](float p) { set(*tr, *from + punch * PunchOffset(p, vibrato, elasticity)); });
  // PunchOffset already shapes the motion over time, so another ease would bunch up its swings.
  tween->SetEase(Ease::Linear);
  return tween;
}
}  // namespace

TweenPtr PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, glm::vec3 v) { x.SetLocalScale(v); }, punch,
      duration, vibrato, elasticity);
}

TweenPtr PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(
      t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, glm::vec3 v) { x.SetLocalPosition(v); },
      punch, duration, vibrato, elasticity);
}

// No target is set here, unlike in Start, so a caller who wants KillTweensOf to reach this tween
// has to bind one on the returned pointer.
TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  auto from = std::make_shared<float>();
  auto tween = std::make_shared<Tween>(
      duration, [from, getter = std::move(getter)] { *from = getter(); },
      [from, to, setter = std::move(setter)](float p) { setter(*from + (to - *from) * p); });
  return TweenSystem::Current().Add(tween);
}

TweenPtr Vec2(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to, float duration) {
  auto from = std::make_shared<glm::vec2>();
  auto tween = std::make_shared<Tween>(
      duration, [from, getter = std::move(getter)] { *from = getter(); },
      [from, to, setter = std::move(setter)](float p) { setter(*from + (to - *from) * p); });
  return TweenSystem::Current().Add(tween);
}

TweenPtr Delay(float seconds) {
  auto tween = std::make_shared<Tween>(seconds, nullptr, [](float) {});
  tween->SetEase(Ease::Linear);
  return TweenSystem::Current().Add(tween);
}

}  // namespace Tweens
}  // namespace engine
