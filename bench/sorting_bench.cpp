// The crowd and sorting levels' busiest steady frames, with the finger down:
// a finger swept to and fro over the crowd of 24 faces (every point of its
// path ray-cast), and a sorting face dragged round over the holders (its
// trigger meeting them). Logic alone with the allocations it makes, and
// logic plus drawing at 540x960 in software; compare with
// BM_EngineFrameEmpty. Also the crowd level's build with its art cached.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/sorting/crowd_face.h"
#include "minigames/sorting/selector.h"
#include "minigames/sorting/selector_level_builder.h"
#include "minigames/sorting/sort_level_builder.h"
#include "minigames/sorting/sort_manager.h"
#include "minigames/sorting/sorting_registration.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

nlohmann::json Template(const char* id) {
  return engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates" /
                              (std::string(id) + ".json"));
}

// A portrait world like the game's with the run's art installed and the
// face catalogue loaded (as the app's preload leaves them).
struct SortingBench {
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
  engine::Camera* camera = nullptr;

  SortingBench() {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    art::Install(&sprites);
    minigames::PreloadSortingLevels();
    world = std::make_unique<engine::World>();
    world->screen().Resize(kWidth, kHeight);
    engine::GameObject* cam = world->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    offscreen.Init(kWidth, kHeight);
  }
  ~SortingBench() {
    world.reset();
    art::Install(nullptr);
    engine::Prefs::Install(nullptr);
  }
  glm::vec2 Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }
  void Step(void (engine::Input::*pointer)(glm::vec2), glm::vec2 at) {
    engine::Input& input = world->input();
    input.BeginFrame();
    (input.*pointer)(at);
    world->Frame(kFrame);
  }
};

// The crowd with the two bottom rows swept once (their targets found), then
// the finger held and swept across both rows and back, a row's width in
// 10 frames: every frame ray-casts a dozen points and finds nothing new, so
// the level stays in play.
struct SweptCrowd {
  SortingBench bench;
  minigames::Selector* selector = nullptr;
  glm::vec3 left{0}, right{0};
  int frame = 0;

  SweptCrowd() {
    engine::Random::InitState(7);
    const nlohmann::json record = Template("find_family");
    engine::GameObject* level = bench.world->Instantiate(
        [&](engine::Transform* parent) { return minigames::BuildSelectorLevel(record, parent); });
    bench.world->Frame(kFrame);
    selector = level->GetComponentInChildren<minigames::Selector>();
    const float half = selector->GetSize().x * minigames::Selector::kColumns / 2 - 0.3f;
    const float y0 = selector->crowd()[0]->transform().position().y;
    const float y1 = selector->crowd()[1]->transform().position().y;
    left = {-half, y0, 0};
    right = {half, y1, 0};
    bench.Step(&engine::Input::PointerPress, bench.Screen(left));
    for (int i = 0; i < 60; ++i) Step();
    bench.offscreen.Draw(*bench.world);
  }
  void Step() {
    const float t = static_cast<float>(frame++ % 20) / 10.f;
    const float k = t < 1 ? t : 2 - t;
    bench.Step(&engine::Input::PointerMove, bench.Screen(left + (right - left) * k));
  }
  bool Engaged() const { return !selector->Won() && selector->WinCounter > 0; }
};

// The sorting layout with the most room, a face picked up off its holder and
// carried round a circle over the board.
struct DraggedFace {
  SortingBench bench;
  minigames::SortManager* manager = nullptr;
  SortFace* face = nullptr;
  float t = 0;

  DraggedFace() {
    engine::Random::InitState(7);
    const nlohmann::json record = Template("sort_magic");
    engine::GameObject* level =
        bench.world->Instantiate([&](engine::Transform* parent) { return minigames::BuildSortLevel(record, parent); });
    bench.world->Frame(kFrame);
    manager = level->GetComponent<minigames::SortManager>();
    face = level->GetComponentInChildren<SortFace>();
    bench.Step(&engine::Input::PointerPress, bench.Screen(face->transform().position()));
    for (int i = 0; i < 60; ++i) Step();
    bench.offscreen.Draw(*bench.world);
  }
  void Step() {
    t += 0.05f;
    bench.Step(&engine::Input::PointerMove, bench.Screen({std::cos(t) * 2.6f, std::sin(t) * 2.6f, 0}));
  }
  bool Engaged() const { return face->Grabbed && !manager->Won(); }
};

template <typename Scene>
void Logic(benchmark::State& state) {
  Scene scene;
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) scene.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
  state.counters["engaged"] = scene.Engaged() ? 1 : 0;
}

template <typename Scene>
void Drawn(benchmark::State& state) {
  Scene scene;
  using Clock = std::chrono::steady_clock;
  double logic = 0, draw = 0;
  for (auto _ : state) {
    const auto t1 = Clock::now();
    scene.Step();
    const auto t2 = Clock::now();
    scene.bench.offscreen.Draw(*scene.bench.world);
    const auto t3 = Clock::now();
    logic += std::chrono::duration<double>(t2 - t1).count();
    draw += std::chrono::duration<double>(t3 - t2).count();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["logic_us"] = logic * 1e6 / n;
  state.counters["draw_ms"] = draw * 1e3 / n;
  state.counters["engaged"] = scene.Engaged() ? 1 : 0;
}

void BM_SelectorSweepFrame(benchmark::State& state) { Logic<SweptCrowd>(state); }
BENCHMARK(BM_SelectorSweepFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_SelectorSweepFrameDrawn(benchmark::State& state) { Drawn<SweptCrowd>(state); }
BENCHMARK(BM_SelectorSweepFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_SortDragFrame(benchmark::State& state) { Logic<DraggedFace>(state); }
BENCHMARK(BM_SortDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_SortDragFrameDrawn(benchmark::State& state) { Drawn<DraggedFace>(state); }
BENCHMARK(BM_SortDragFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

// The crowd level built and its 24 faces dealt (its first frame), with the
// catalogue and every drawing already rasterised, as in play.
void BM_SelectorLevelBuild(benchmark::State& state) {
  SortingBench bench;
  const nlohmann::json record = Template("find_family");
  auto build = [&] {
    engine::GameObject* level = bench.world->Instantiate(
        [&](engine::Transform* parent) { return minigames::BuildSelectorLevel(record, parent); });
    bench.world->Frame(kFrame);
    return level;
  };
  engine::GameObject* first = build();  // every drawing rasterised once
  // Each crowd face is a card, its parts and its ring: counted so the figure
  // is known to be of a crowd built with its art.
  state.counters["sprites"] = static_cast<double>(first->GetComponentsInChildren<engine::SpriteRenderer>(true).size());
  bench.world->DestroyImmediate(first);
  for (auto _ : state) {
    engine::GameObject* level = build();
    state.PauseTiming();
    bench.world->DestroyImmediate(level);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectorLevelBuild)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
