// Engine frame cost, headless: 500 ticking behaviours and 200 running tweens,
// beside an empty world's frame measured in the same run; and one trigger step
// over scattered colliders at three scene sizes, so the growth from one size
// to the next shows the broad phase (about 4x per 4x colliders, not 16x).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/tween/tweens.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Bobber : public engine::Behaviour {
 public:
  float phase = 0;
  void Update() override {
    phase += engine::Time::Current().deltaTime();
    glm::vec3 p = transform().localPosition();
    p.y = std::sin(phase);
    transform().SetLocalPosition(p);
  }
};

void BM_EngineFrameEmpty(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  engine::World world;
  for (auto _ : state) world.Frame(kFrame);
}
BENCHMARK(BM_EngineFrameEmpty);

void BM_EngineFrame500Behaviours200Tweens(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  engine::World world;
  engine::GameObject* root = world.CreateObject("root");
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* o = world.CreateObject("b" + std::to_string(i), &root->transform());
    o->AddComponent<Bobber>()->phase = static_cast<float>(i);
    if (i < 200) {
      engine::Tweens::Scale(o->transform(), 1.5f, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  world.Frame(kFrame);
  for (auto _ : state) world.Frame(kFrame);
  state.counters["tweens"] = static_cast<double>(engine::TweenSystem::Current().ActiveCount());
}
BENCHMARK(BM_EngineFrame500Behaviours200Tweens);

// Colliders scattered over a square that grows with their number, so each one
// touches a few others whatever the size; every third is a trigger.
void BM_TriggerStep(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  engine::World world;
  engine::Random::InitState(3);
  const int count = static_cast<int>(state.range(0));
  const float half = std::sqrt(static_cast<float>(count)) * 1.5f;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = world.CreateObject("c" + std::to_string(i));
    o->transform().SetPosition({engine::Random::Range(-half, half), engine::Random::Range(-half, half), 0});
    o->AddComponent<engine::BoxCollider>()->isTrigger = i % 3 == 0;
  }
  engine::Physics& physics = engine::Physics::Current();
  physics.FixedStep();
  for (auto _ : state) physics.FixedStep();
  state.counters["colliders"] = count;
}
BENCHMARK(BM_TriggerStep)->Arg(60)->Arg(240)->Arg(960);

}  // namespace
