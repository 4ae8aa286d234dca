// The busiest pull-the-pin level (two towers, 36 faces and 4 pins: 40 moving
// bodies) headless, in two steady states: the full tank before a pin is
// pulled, every face kept awake so none sleeps its cost away, and the
// cascade once every pin is out, the faces tumbling into the basket and
// converting each other. Each logic alone (physics step and behaviours),
// with the heap allocations a frame makes, and drawn at 540x960 in software
// beside an empty clear-and-present. The logic floor is BM_EngineFrameEmpty
// from the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "bench/drawn_frame.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/physics/pin.h"
#include "minigames/physics/pin_level_builder.h"
#include "minigames/physics/pull_the_pin_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct PinTank {
  explicit PinTank(bool pulled) : cascade(pulled) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    world = std::make_unique<engine::World>();
    world->screen().Resize(kWidth, kHeight);
    engine::Physics2D::Of(*world);
    engine::GameObject* cam = world->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 10;
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    art::Install(&sprites);
    offscreen.Init(kWidth, kHeight);
    const nlohmann::json record =
        engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates/pin_05.json");
    level = world->Instantiate([&](engine::Transform* parent) { return minigames::BuildPinLevel(record, parent); });
    for (int i = 0; i < 30; ++i) Step();  // the faces rest on their pins
    if (cascade)
      for (minigames::Pin* pin : level->GetComponent<minigames::PullThePinManager>()->Pins) pin->MovePin();
    for (int i = 0; i < 20; ++i) Step();  // the slides are under way
    bodies = level->GetComponentsInChildren<engine::Rigidbody2D>();
    offscreen.Draw(*world);  // every texture uploaded before timing
  }
  ~PinTank() {
    world.reset();
    art::Install(nullptr);
    engine::Prefs::Install(nullptr);
  }
  void Step() {
    // A full tank at rest would fall asleep and cost nothing: keep it awake.
    if (!cascade)
      for (engine::Rigidbody2D* body : bodies) body->WakeUp();
    world->input().BeginFrame();
    world->Frame(kFrame);
  }
  void EmptyDraw() {
    SDL_Renderer* r = offscreen.target().renderer();
    SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }

  bool cascade;
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
  engine::GameObject* level = nullptr;
  std::vector<engine::Rigidbody2D*> bodies;
};

void Logic(benchmark::State& state, bool cascade) {
  PinTank tank(cascade);
  const bench::AllocationCount before = bench::AllocationsSoFar();
  for (auto _ : state) tank.Step();
  const bench::AllocationCount after = bench::AllocationsSoFar();
  state.counters["bodies"] = static_cast<double>(tank.bodies.size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(after.total() - before.total()) / static_cast<double>(state.iterations());
}

void Drawn(benchmark::State& state, bool cascade) {
  PinTank tank(cascade);
  bench::TimeDrawnFrames(
      state, [&] { tank.Step(); }, [&] { tank.EmptyDraw(); }, [&] { tank.offscreen.Draw(*tank.world); });
}

void BM_PinTankFrame(benchmark::State& state) { Logic(state, false); }
BENCHMARK(BM_PinTankFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_PinTankFrameDrawn(benchmark::State& state) { Drawn(state, false); }
BENCHMARK(BM_PinTankFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

// The 150 frames (2.5 s) after the pins are out: the whole fall and pile-up.
void BM_PinCascadeFrame(benchmark::State& state) { Logic(state, true); }
BENCHMARK(BM_PinCascadeFrame)->Unit(benchmark::kMicrosecond)->Iterations(150);

void BM_PinCascadeFrameDrawn(benchmark::State& state) { Drawn(state, true); }
BENCHMARK(BM_PinCascadeFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
