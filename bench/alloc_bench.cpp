// Heap allocations per steady frame of "Parents": logic alone, logic and a
// software-drawn frame at 540x960, a seven-face family level drawn, and the
// window's own renderer (the GPU's, when there is a DISPLAY). A quiet frame
// allocates nothing on the logic side and only a little in drawing, so the
// counters here are the figures to watch; time is incidental.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/sdl_backend.h"
#include "bench/alloc_counter.h"
#include "bench/game_bench.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/store/prefs.h"
#include "engine/text/text_renderer.h"
#include "game/seam/scene_names.h"

namespace {

using bench::GameBench;
using bench::kFrame;

constexpr int kWarmFrames = 90;  // the level's intro tweens have settled by then

// Runs one frame per iteration and reports what the frames allocated.
void CountPerFrame(benchmark::State& state, const std::function<void()>& frame) {
  for (int i = 0; i < kWarmFrames; ++i) frame();
  const bench::AllocationCount before = bench::AllocationsSoFar();
  for (auto _ : state) frame();
  const bench::AllocationCount after = bench::AllocationsSoFar();
  const auto n = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(after.total() - before.total()) / n;
  state.counters["new_per_frame"] = static_cast<double>(after.cpp - before.cpp) / n;
  state.counters["sdl_allocs_per_frame"] = static_cast<double>(after.sdl - before.sdl) / n;
}

// A row of the list, or the row that is one template alone.
void LoadLevel(GameBench& game, int multiLevel) {
  engine::Prefs::SetInt("multi_level", multiLevel);
  engine::Prefs::SetInt("current_multi_level", 0);
  game.world->LoadSceneNow(Scenes::kParents);
}

void BM_AllocLogicFrameParents(benchmark::State& state) {
  GameBench game;
  LoadLevel(game, 0);
  CountPerFrame(state, [&] { game.world->Frame(kFrame); });
}
BENCHMARK(BM_AllocLogicFrameParents)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Software, the way headless screenshots draw.
void DrawnFrames(benchmark::State& state, const std::string& level, bool sdlFills = false) {
  GameBench game;
  const int multiLevel = level.empty() ? 0 : bench::RowHolding(level);
  if (multiLevel < 0) {
    state.SkipWithError("the list has no row of that level alone");
    return;
  }
  engine::OffscreenRenderer offscreen;
  if (!offscreen.Init(540, 960)) {
    state.SkipWithError("no software renderer");
    return;
  }
  if (sdlFills) offscreen.device().FillBlendedTrianglesOn(nullptr);
  LoadLevel(game, multiLevel);
  CountPerFrame(state, [&] {
    game.world->Frame(kFrame);
    offscreen.Draw(*game.world);
  });
  const engine::RenderSystem::FrameStats& drawn = engine::RenderSystem::Of(*game.world).lastFrame();
  state.counters["draws"] = static_cast<double>(drawn.draws);
  state.counters["triangles"] = static_cast<double>(drawn.triangles);
  state.counters["culled"] = drawn.culled;
}

void BM_AllocDrawnFrameParents(benchmark::State& state) { DrawnFrames(state, ""); }
BENCHMARK(BM_AllocDrawnFrameParents)->Unit(benchmark::kMillisecond)->Iterations(120);

// Family level 6: seven faces and their lines.
void BM_AllocDrawnFrameFamilyLevel6(benchmark::State& state) { DrawnFrames(state, "family_006"); }
BENCHMARK(BM_AllocDrawnFrameFamilyLevel6)->Unit(benchmark::kMillisecond)->Iterations(120);

// The same frame with every triangle left to SDL's software fill: what the
// target's own fill saves, in allocations and in time.
void BM_AllocDrawnFrameFamilyLevel6SdlFill(benchmark::State& state) { DrawnFrames(state, "family_006", true); }
BENCHMARK(BM_AllocDrawnFrameFamilyLevel6SdlFill)->Unit(benchmark::kMillisecond)->Iterations(120);

// The window's renderer: the GPU's unless asked for software. Needs DISPLAY
// (run under xvfb-run, where Mesa gives an OpenGL renderer).
void WindowFrames(benchmark::State& state, bool software) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs DISPLAY: run under xvfb-run");
    return;
  }
  GameBench game;
  engine::SdlBackendOptions options;
  options.softwareRenderer = software;
  options.vsync = false;
  engine::SdlBackend window(options);
  if (!window.Start(*game.world)) {
    state.SkipWithError("the window did not open");
    return;
  }
  if (!software && window.usingSoftwareRenderer()) {
    state.SkipWithError("no GPU renderer here");
    window.Shutdown(*game.world);
    return;
  }
  engine::RenderSystem& render = engine::RenderSystem::Of(*game.world);
  if (!render.text) render.text = &engine::TextRenderer::Shared();
  LoadLevel(game, 0);
  CountPerFrame(state, [&] {
    game.world->Frame(kFrame);
    window.Present(*game.world);
  });
  window.Shutdown(*game.world);
}

void BM_AllocWindowFrameParentsGpu(benchmark::State& state) { WindowFrames(state, false); }
BENCHMARK(BM_AllocWindowFrameParentsGpu)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
