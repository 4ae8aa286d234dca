// Whole scenes, headless: reloading "Parents" with the art already cached,
// a steady frame of its in-game screen, a family level's frame while a line
// is dragged, and the island scene loaded and held down. Each beside an empty
// world's frame from the same run (BM_EngineFrameEmpty); the held island is
// also drawn at 540x960 in software beside an empty clear-and-present frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/drawn_frame.h"
#include "bench/game_bench.h"

#include "engine/core/camera.h"
#include "engine/store/prefs.h"
#include "game/seam/scene_names.h"
#include "meta/island/main_meta_controller.h"

namespace {

using bench::GameBench;
using bench::kFrame;

void BM_SceneReloadParents(benchmark::State& state) {
  GameBench bench;
  bench.world->LoadSceneNow(Scenes::kParents);
  bench.world->Frame(kFrame);  // art for the scene is cached from here on
  for (auto _ : state) {
    bench.world->LoadSceneNow(Scenes::kParents);
    bench.world->Frame(kFrame);
  }
}
BENCHMARK(BM_SceneReloadParents)->Unit(benchmark::kMillisecond);

void BM_SceneSteadyFrameParents(benchmark::State& state) {
  GameBench bench;
  bench.world->LoadSceneNow(Scenes::kParents);
  for (int i = 0; i < 30; ++i) bench.world->Frame(kFrame);
  for (auto _ : state) bench.world->Frame(kFrame);
}
BENCHMARK(BM_SceneSteadyFrameParents)->Unit(benchmark::kMicrosecond);

void BM_SceneFamilyFrameWhileDragging(benchmark::State& state) {
  GameBench bench;
  bench.world->LoadSceneNow(Scenes::kParents);
  for (int i = 0; i < 30; ++i) bench.world->Frame(kFrame);
  engine::Camera* camera = engine::Camera::main();
  engine::Input& input = bench.world->input();
  // Press on the first face of the row and drag in a circle.
  engine::GameObject* face = bench.world->FindWithTag("PERSON");
  const glm::vec2 start =
      face && camera ? glm::vec2(camera->WorldToScreenPoint(face->transform().position())) : glm::vec2(270, 480);
  input.BeginFrame();
  input.PointerPress(start);
  bench.world->Frame(kFrame);
  float t = 0;
  for (auto _ : state) {
    t += 0.05f;
    input.BeginFrame();
    input.PointerMove(start + glm::vec2(std::cos(t), std::sin(t)) * 120.f);
    bench.world->Frame(kFrame);
  }
}
BENCHMARK(BM_SceneFamilyFrameWhileDragging)->Unit(benchmark::kMicrosecond);

void BM_SceneLoadMetaCore(benchmark::State& state) {
  GameBench bench;
  bench.world->LoadSceneNow(Scenes::kMetaCore);
  bench.world->Frame(kFrame);
  for (auto _ : state) {
    bench.world->LoadSceneNow(Scenes::kMetaCore);
    bench.world->Frame(kFrame);
  }
}
BENCHMARK(BM_SceneLoadMetaCore)->Unit(benchmark::kMillisecond);

// The island scene a second into a hold, with coins to spare: fill steps,
// squashes, coins in flight, the marker's sparkles and, every few seconds,
// an object's completion and the next one bouncing in.
struct HeldIsland {
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  GameBench bench;
  engine::OffscreenRenderer offscreen;
  glm::vec2 finger{kWidth / 2.f, kHeight * 0.45f};

  HeldIsland() {
    engine::Prefs::SetInt("COINS", 1'000'000);
    offscreen.Init(kWidth, kHeight);
    bench.world->LoadSceneNow(Scenes::kMetaCore);
    for (int i = 0; i < 60; ++i) bench.world->Frame(kFrame);  // the filler is up, the bounce is over
    Step(&engine::Input::PointerPress);
    for (int i = 0; i < 60; ++i) Step(&engine::Input::PointerMove);
    offscreen.Draw(*bench.world);  // every texture uploaded before timing
  }
  void Step(void (engine::Input::*pointer)(glm::vec2)) {
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    (input.*pointer)(finger);
    bench.world->Frame(kFrame);
  }
  void EmptyDraw() {
    SDL_Renderer* r = offscreen.target().renderer();
    SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  int CoinsLeft() const {
    const MainMetaController* meta = MainMetaController::instance.get();
    return meta ? meta->_currentCoins : 0;
  }
};

// Logic only: 600 held frames (ten seconds of play) per repetition.
void BM_SceneMetaCoreHoldingFrame(benchmark::State& state) {
  HeldIsland held;
  const int before = held.CoinsLeft();
  for (auto _ : state) held.Step(&engine::Input::PointerMove);
  state.counters["coins_spent"] = before - held.CoinsLeft();
}
BENCHMARK(BM_SceneMetaCoreHoldingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// Logic and drawing, interleaved with an empty clear-and-present so drift and
// noise hit both alike. (A second world here would take over the clock and
// the main camera: the logic floor is BM_EngineFrameEmpty.)
void BM_SceneMetaCoreHoldingFrameDrawn(benchmark::State& state) {
  HeldIsland held;
  bench::TimeDrawnFrames(
      state, [&] { held.Step(&engine::Input::PointerMove); }, [&] { held.EmptyDraw(); },
      [&] { held.offscreen.Draw(*held.bench.world); });
}
BENCHMARK(BM_SceneMetaCoreHoldingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

#include "faces/family/family_art.h"
#include "faces/family/family_catalogue.h"
#include "game/art/game_art.h"

namespace {

// The face catalogue with all of its art rasterised for a 1080x1920 screen,
// from nothing (a fresh sprite library each time).
void BM_FaceCatalogueColdLoad(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  for (auto _ : state) {
    engine::SpriteLibrary sprites(PARENTS_CONTENT_DIR);
    sprites.SetWorldPixelsPerUnit(96);
    sprites.SetCanvasScale(1);
    art::Install(&sprites);
    faces::family_catalogue::Reset();
    faces::family_art::Preload();
    benchmark::DoNotOptimize(&faces::family_catalogue::Get());
    faces::family_catalogue::Reset();
    art::Install(nullptr);
  }
}
BENCHMARK(BM_FaceCatalogueColdLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
