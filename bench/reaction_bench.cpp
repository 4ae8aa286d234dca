// The reaction games' busiest steady frames, headless, each logic alone and
// drawn at 540x960 in software beside an empty clear-and-present; the logic
// floor is BM_EngineFrameEmpty from the same run. A steady frame must not
// allocate (allocs_per_frame, counted by the binary's operator new):
//   tap   the last tap level's face waiting while the finger taps the sky
//         beside it, a ray cast on every press;
//   swipe the last swipe level's face waiting in the middle while the
//         finger, held, wanders short of the threshold, with both zones'
//         triggers checked every fixed step;
//   stop  the last stop level cycling at its fastest (a new face every six
//         frames), with a tap on the button now and then stopping and
//         resuming it on a miss.
// BM_TapHitFrame is the frame the tap level is busiest of all: a hit bursts
// one face and pops the next; it allocates by design and is timed alone.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "bench/level_bench.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/reaction/stop_level_builder.h"
#include "minigames/reaction/stop_play.h"
#include "minigames/reaction/swipe_level_builder.h"
#include "minigames/reaction/swiper.h"
#include "minigames/reaction/tap_level_builder.h"
#include "minigames/reaction/tap_tap.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = bench::kLevelWidth;
constexpr int kHeight = bench::kLevelHeight;

nlohmann::json Template(const char* id) { return bench::ShippedTemplate(id); }

// No physics: the reaction games take their taps through the UI's raycasts.
// A frame here leaves the input's edges to the step that made them.
struct ReactionBench : bench::LevelBench {
  ReactionBench() : LevelBench(/*physics=*/false) {}
  template <typename Build>
  engine::GameObject* Load(const nlohmann::json& record, Build build) {
    return world->Instantiate([&](engine::Transform* parent) { return build(record, parent); });
  }
  void Frame() { world->Frame(kFrame); }
  // Drawn through the warm-up, so every texture shown is uploaded before timing.
  void Warm() { offscreen.Draw(*world); }
};

// The last tap level with its face staying put (no hop), tapped beside.
struct TappedBeside {
  ReactionBench bench;
  minigames::TapTap* tap = nullptr;
  int frame = 0;

  TappedBeside() {
    nlohmann::json record = Template("tap_04");
    record["Stay"] = 0;
    tap = bench.Load(record, minigames::BuildTapLevel)->GetComponent<minigames::TapTap>();
    bench.Frame();  // the first face comes on the level's first frame
    for (int i = 0; i < 60; ++i) {
      Step();
      bench.Warm();
    }
  }
  glm::vec3 Beside() const {
    const glm::vec3 at = tap->face()->transform().position();
    return at + glm::vec3(at.x > 0 ? -tap->faceSize : tap->faceSize, 0, 0);
  }
  void Step() {
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    const glm::vec2 at = bench.Screen(Beside());
    if (frame % 2 == 0)
      input.PointerPress(at);
    else
      input.PointerRelease(at);
    ++frame;
    bench.Frame();
  }
};

// The last swipe level, its first face waiting, the finger held and
// wandering a unit either side of where it went down.
struct HeldSwipe {
  ReactionBench bench;
  minigames::Swiper* swiper = nullptr;
  int frame = 0;

  HeldSwipe() {
    swiper = bench.Load(Template("swipe_04"), minigames::BuildSwipeLevel)->GetComponent<minigames::Swiper>();
    for (int i = 0; i < 45; ++i) bench.Frame();  // the first face comes half a second in
    bench.world->input().BeginFrame();
    bench.world->input().PointerPress(bench.Screen({0, 0, 0}));
    bench.Frame();
    for (int i = 0; i < 60; ++i) {
      Step();
      bench.Warm();
    }
  }
  void Step() {
    const float x = std::sin(static_cast<float>(frame++) * 0.2f) * (swiper->SwipeThreshold * 0.8f);
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    input.PointerMove(bench.Screen({x, 0, 0}));
    bench.Frame();
  }
};

// The last stop level at its fastest; every 20 frames a tap stops it, and
// on a miss the next tap sets it going again (a match would end the level,
// so a tap that would stop on the target waits a frame).
struct FastCycle {
  ReactionBench bench;
  minigames::StopPlay* stop = nullptr;
  int frame = 0;

  FastCycle() {
    nlohmann::json record = Template("stop_04");
    record["Speed"] = 0.1;
    stop = bench.Load(record, minigames::BuildStopLevel)->GetComponent<minigames::StopPlay>();
    // Two rounds of the list: every face has been shown once and is built.
    const int entries = static_cast<int>(stop->sprites.size());
    for (int i = 0; i < 12 * entries; ++i) {
      Step();
      bench.Warm();
    }
    if (stop->Win) engine::Log::Errorf("the stop bench stopped on a match while warming up");
  }
  void Step() {
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    // The press lands in the next frame's tick, after that tick's change of
    // face: only tap when the face shown will still be shown then.
    const bool staying = stop->stop || stop->T > 1.5 * kFrame;
    const bool onTarget = stop->left->shown() == stop->target();
    if (++frame % 20 == 0 && staying && (stop->stop || !onTarget)) {
      const glm::vec2 at = bench.Screen(stop->pausePlay->transform().position());
      input.PointerPress(at);
      input.PointerRelease(at);
    }
    bench.Frame();
  }
};

template <typename Scene>
void RunLogic(benchmark::State& state) {
  Scene scene;
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) scene.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
}

// Times a scene's step, an empty clear-and-present and the scene drawn, in turn.
template <typename Scene>
void RunDrawn(benchmark::State& state) {
  Scene scene;
  using Clock = std::chrono::steady_clock;
  double logic = 0, emptyDraw = 0, draw = 0;
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) {
    const auto t1 = Clock::now();
    scene.Step();
    const auto t2 = Clock::now();
    scene.bench.EmptyDraw();
    const auto t3 = Clock::now();
    scene.bench.offscreen.Draw(*scene.bench.world);
    const auto t4 = Clock::now();
    logic += std::chrono::duration<double>(t2 - t1).count();
    emptyDraw += std::chrono::duration<double>(t3 - t2).count();
    draw += std::chrono::duration<double>(t4 - t3).count();
  }
  // Read before the counters below are added: they allocate.
  const std::uint64_t made = bench::AllocationsSoFar().cpp - before;
  const auto n = static_cast<double>(state.iterations());
  state.counters["logic_us"] = logic * 1e6 / n;
  state.counters["draw_ms"] = draw * 1e3 / n;
  state.counters["draw_vs_empty_draw"] = draw / emptyDraw;
  state.counters["allocs_per_frame"] = static_cast<double>(made) / n;
}

void BM_TapWaitingFrame(benchmark::State& state) { RunLogic<TappedBeside>(state); }
BENCHMARK(BM_TapWaitingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
void BM_TapWaitingFrameDrawn(benchmark::State& state) { RunDrawn<TappedBeside>(state); }
BENCHMARK(BM_TapWaitingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_SwipeHeldFrame(benchmark::State& state) { RunLogic<HeldSwipe>(state); }
BENCHMARK(BM_SwipeHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
void BM_SwipeHeldFrameDrawn(benchmark::State& state) { RunDrawn<HeldSwipe>(state); }
BENCHMARK(BM_SwipeHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_StopCyclingFrame(benchmark::State& state) { RunLogic<FastCycle>(state); }
BENCHMARK(BM_StopCyclingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
void BM_StopCyclingFrameDrawn(benchmark::State& state) { RunDrawn<FastCycle>(state); }
BENCHMARK(BM_StopCyclingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

// A hit every frame: the face bursts (a star and sparkles, each tweened and
// destroyed later) and the next face is made, dressed and popped in.
void BM_TapHitFrame(benchmark::State& state) {
  ReactionBench bench;
  nlohmann::json record = Template("tap_04");
  record["Rounds"] = 99;
  record["Stay"] = 0;
  auto* tap = bench.Load(record, minigames::BuildTapLevel)->GetComponent<minigames::TapTap>();
  for (int i = 0; i < 30; ++i) bench.Frame();
  for (auto _ : state) {
    state.PauseTiming();
    // Grown at once, so the hit lands this frame; only the frame itself is timed.
    tap->face()->transform().SetLocalScale({1, 1, 1});
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    const glm::vec2 at = bench.Screen(tap->face()->transform().position());
    input.PointerPress(at);
    input.PointerRelease(at);
    state.ResumeTiming();
    bench.Frame();
    if (tap->Rounds <= 1) tap->Rounds = 99;
  }
}
BENCHMARK(BM_TapHitFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
