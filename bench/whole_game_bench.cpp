// Every scene of the game, one by one, the way scripts/bench-game reads them:
//   BM_GameSceneLoad/<scene>          loading it and its first frame
//   BM_GameSceneFrame/<scene>/<h>     a steady frame, logic and drawn in software
//                                     at 540x960 or 1080x1920, beside an empty
//                                     clear-and-present of the same surface
//   BM_GameSceneRest/<scene>          ten seconds untouched with draw skipping on:
//                                     how many of the 600 frames still drew
// Each reports the frame's draws, triangles and heap allocations. The logic
// floor is BM_EngineFrameEmpty, from the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <string>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "bench/drawn_frame.h"
#include "bench/game_bench.h"
#include "engine/render/render_system.h"
#include "engine/store/prefs.h"
#include "engine/text/text_renderer.h"
#include "game/seam/scene_names.h"

namespace {

using bench::GameBench;
using bench::kFrame;

// "Parents" is measured on the seven-face family level the targets name.
constexpr const char* kLevelSix = "family_006";
constexpr int kSettleFrames = 120;  // entrances and intro tweens are over by then
constexpr int kRestFrames = 600;    // ten seconds at 60 frames a second
constexpr int kIdleFrames = 300;    // a screen's idle nudges (the map's arrow, a hint hand) have settled

const std::array<const char*, 5> kScenes = {Scenes::kStartup, Scenes::kSagaMap, Scenes::kParents, Scenes::kBonus,
                                            Scenes::kMetaCore};

// Loads the scene; "Parents" on level 6's row, so every run plays the same level.
bool LoadScene(GameBench& game, const std::string& scene, benchmark::State& state) {
  if (scene == Scenes::kParents) {
    const int row = bench::RowHolding(kLevelSix);
    if (row < 0) {
      state.SkipWithError("the list has no row of family_006 alone");
      return false;
    }
    engine::Prefs::SetInt("multi_level", row);
    engine::Prefs::SetInt("current_multi_level", 0);
  }
  game.world->LoadSceneNow(scene);
  game.world->Frame(kFrame);
  return true;
}

void ReportFrameCounts(benchmark::State& state, engine::World& world, bench::AllocationCount before,
                       bench::AllocationCount after, double frames) {
  const engine::RenderSystem::FrameStats& drawn = engine::RenderSystem::Of(world).lastFrame();
  state.counters["draws"] = static_cast<double>(drawn.draws);
  state.counters["triangles"] = static_cast<double>(drawn.triangles);
  state.counters["allocs_per_frame"] = static_cast<double>(after.total() - before.total()) / frames;
}

void BM_GameSceneLoad(benchmark::State& state) {
  const std::string scene = kScenes[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(scene);
  GameBench game;
  if (!LoadScene(game, scene, state)) return;  // the scene's art is rasterised from here on
  for (auto _ : state) LoadScene(game, scene, state);
}
BENCHMARK(BM_GameSceneLoad)->DenseRange(0, kScenes.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GameSceneFrame(benchmark::State& state) {
  const std::string scene = kScenes[static_cast<std::size_t>(state.range(0))];
  const int height = static_cast<int>(state.range(1));
  const int width = height * 9 / 16;
  state.SetLabel(scene + " " + std::to_string(width) + "x" + std::to_string(height));
  GameBench game(width, height);
  engine::OffscreenRenderer offscreen;
  if (!offscreen.Init(width, height)) {
    state.SkipWithError("no software renderer");
    return;
  }
  if (!LoadScene(game, scene, state)) return;
  // The splash moves on after two seconds: time it while it shows.
  const int settle = scene == Scenes::kStartup ? 0 : kSettleFrames;
  for (int i = 0; i < settle; ++i) game.world->Frame(kFrame);
  offscreen.Draw(*game.world);  // every texture uploaded before timing
  SDL_Renderer* target = offscreen.target().renderer();
  const bench::AllocationCount before = bench::AllocationsSoFar();
  bench::TimeDrawnFrames(
      state, [&] { game.world->Frame(kFrame); },
      [&] {
        SDL_SetRenderDrawColor(target, 111, 195, 255, 255);
        SDL_RenderClear(target);
        SDL_RenderPresent(target);
      },
      [&] { offscreen.Draw(*game.world); });
  ReportFrameCounts(state, *game.world, before, bench::AllocationsSoFar(), static_cast<double>(state.iterations()));
  if (game.world->activeSceneName() != scene) state.SkipWithError("the scene moved on by itself");
}
BENCHMARK(BM_GameSceneFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kScenes.size() - 1, 1), {960, 1920}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

// Ten seconds of a scene nobody touches, drawn the way the window draws: a
// frame that would show what the last one showed is skipped. "Parents" gets
// one tap on empty sky first, which ends a first-play hint; every scene has
// had five seconds for its idle nudges to settle. (The start-up scene is left
// out: it moves on to "Parents" by itself after two seconds.)
void BM_GameSceneRest(benchmark::State& state) {
  const std::string scene = kScenes[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(scene);
  GameBench game;
  engine::OffscreenRenderer offscreen;
  if (!offscreen.Init(540, 960)) {
    state.SkipWithError("no software renderer");
    return;
  }
  if (!LoadScene(game, scene, state)) return;
  for (int i = 0; i < kSettleFrames; ++i) game.world->Frame(kFrame);
  if (scene == Scenes::kParents) {
    engine::Input& input = game.world->input();
    input.BeginFrame();
    input.PointerPress({270, 330});
    game.world->Frame(kFrame);
    input.BeginFrame();
    input.PointerRelease({270, 330});
    game.world->Frame(kFrame);
  }
  for (int i = 0; i < kIdleFrames; ++i) game.world->Frame(kFrame);
  engine::RenderSystem& render = engine::RenderSystem::Of(*game.world);
  if (!render.text) render.text = &engine::TextRenderer::Shared();
  render.Render(*game.world, offscreen.device(), true);
  long drawn = 0;
  const bench::AllocationCount before = bench::AllocationsSoFar();
  for (auto _ : state) {
    for (int i = 0; i < kRestFrames; ++i) {
      game.world->Frame(kFrame);
      if (render.Render(*game.world, offscreen.device(), false)) ++drawn;
    }
  }
  const double frames = static_cast<double>(state.iterations()) * kRestFrames;
  ReportFrameCounts(state, *game.world, before, bench::AllocationsSoFar(), frames);
  state.counters["drawn_per_10s"] = static_cast<double>(drawn) * kRestFrames / frames;
  if (game.world->activeSceneName() != scene) state.SkipWithError("the scene moved on by itself");
}
BENCHMARK(BM_GameSceneRest)->DenseRange(1, kScenes.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
