// Engine frame cost, headless: 500 ticking behaviours and 200 running tweens,
// beside an empty world's frame measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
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

}  // namespace
