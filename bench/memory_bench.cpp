// The memory games' busiest steady frames with the finger down, headless:
// the 4 x 4 pairs grid with a finger held on a face-up card after its pair
// was missed, and the five-face row with a face held and circled over a
// slot. Each logic alone (allocations counted by the binary's operator new)
// and drawn at 540x960 in software beside an empty clear-and-present. The
// logic floor is BM_EngineFrameEmpty from the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "bench/drawn_frame.h"
#include "bench/level_bench.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/memory/memorize_it.h"
#include "minigames/memory/memorize_level_builder.h"
#include "minigames/memory/memory_registration.h"
#include "minigames/memory/pexeso.h"
#include "minigames/memory/pexeso_card.h"
#include "minigames/memory/pexeso_level_builder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = bench::kLevelWidth;
constexpr int kHeight = bench::kLevelHeight;
constexpr int kHeldFrames = 36;

nlohmann::json Template(const char* id) { return bench::ShippedTemplate(id); }

// The memory games' art is preloaded as the app does it.
struct MemoryBench : bench::LevelBench {
  MemoryBench() { minigames::PreloadMemoryLevels(); }
};

// The largest grid: two cards of different pairs turned, one of them under
// a finger that stays down. Every frame the game looks at its two face-up
// cards and the finger's drag reaches the card.
struct HeldPairs {
  MemoryBench bench;
  glm::vec2 at{0};

  HeldPairs() {
    const nlohmann::json record = Template("pexeso");
    engine::Prefs::SetInt(minigames::kPexesoKey, static_cast<int>(record.at("levels").size()) - 1);
    engine::GameObject* level = bench.world->Instantiate(
        [&](engine::Transform* parent) { return minigames::BuildPexesoLevel(record, parent); });
    bench.Frame();
    minigames::Pexeso& game = *minigames::FindPexeso(*level);
    minigames::PexesoCard* first = game.pexesos[0];
    minigames::PexesoCard* other = nullptr;
    for (minigames::PexesoCard* c : game.pexesos)
      if (c->pairID != first->pairID) other = c;
    engine::Input& input = bench.world->input();
    const glm::vec2 otherAt = bench.Screen(other->transform().position());
    input.PointerPress(otherAt);
    bench.Frame();
    input.PointerRelease(otherAt);
    bench.Frame();
    at = bench.Screen(first->transform().position());
    input.PointerPress(at);
    for (int i = 0; i < 16; ++i) bench.Frame();  // both face up and still
    bench.offscreen.Draw(*bench.world);          // every texture uploaded before timing
  }
  // The finger stays on the card. The pair is up for a second: the timed
  // frames (kHeldFrames) all fall inside it.
  void Step() {
    bench.world->input().PointerMove(at);
    bench.Frame();
  }
};

// The widest row, its faces slid away, one of them held over the middle slot
// and circled there: every frame moves the face, and every physics step its
// trigger reports the slot under it.
struct DraggedFace {
  MemoryBench bench;
  glm::vec2 centre{0};
  float radius = 0;
  int frame = 0;
  DragFace* held = nullptr;

  DraggedFace() {
    const nlohmann::json record = Template("memorize_it");
    engine::Prefs::SetInt(minigames::MemorizeIt::MemorizeItKey, static_cast<int>(record.at("Levels").size()) - 1);
    engine::GameObject* level = bench.world->Instantiate(
        [&](engine::Transform* parent) { return minigames::BuildMemorizeLevel(record, parent); });
    bench.Frame();
    auto& game = *level->GetComponent<minigames::MemorizeIt>();
    game.StartMinigame();
    for (int i = 0; i < 60 * 7; ++i) bench.Frame();
    held = game.faces()[0]->GetComponent<DragFace>();
    const glm::vec2 face = bench.Screen(game.faces()[0]->transform().position());
    centre = bench.Screen(game.Solutions[2]->transform().position());
    // Well inside the slot: the trigger stays on it and meets no other.
    radius = std::abs(bench.Screen(game.Solutions[1]->transform().position()).x - centre.x) * 0.15f;
    bench.world->input().PointerPress(face);
    bench.Frame();
    for (int i = 0; i < 120; ++i) Step();
    bench.offscreen.Draw(*bench.world);
  }
  void Step() {
    const float t = static_cast<float>(frame++) * 0.05f;
    bench.world->input().PointerMove(centre + glm::vec2(std::cos(t), std::sin(t)) * radius);
    bench.Frame();
  }
};

template <typename Scene>
void Logic(benchmark::State& state, Scene& scene) {
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) scene.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
}

// Times a scene's step, an empty clear-and-present and the scene drawn, in turn.
template <typename Scene>
void Drawn(benchmark::State& state, Scene& scene) {
  bench::TimeDrawnFrames(
      state, [&] { scene.Step(); }, [&] { scene.bench.EmptyDraw(); },
      [&] { scene.bench.offscreen.Draw(*scene.bench.world); });
}

void BM_PexesoHeldFrame(benchmark::State& state) {
  HeldPairs scene;
  Logic(state, scene);
}
BENCHMARK(BM_PexesoHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(kHeldFrames);

void BM_PexesoHeldFrameDrawn(benchmark::State& state) {
  HeldPairs scene;
  Drawn(state, scene);
}
BENCHMARK(BM_PexesoHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(kHeldFrames);

void BM_MemorizeDragFrame(benchmark::State& state) {
  DraggedFace scene;
  Logic(state, scene);
  // 1: the face was over a slot all along, so the frames timed were the busy ones.
  state.counters["over_slot"] = scene.held->slotUnder() ? 1 : 0;
}
BENCHMARK(BM_MemorizeDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_MemorizeDragFrameDrawn(benchmark::State& state) {
  DraggedFace scene;
  Drawn(state, scene);
}
BENCHMARK(BM_MemorizeDragFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

// The level's build with its art cached: the pairs grid's 16 cards and
// faces, and the row of five faces with its slots.
void BM_PexesoBuild(benchmark::State& state) {
  MemoryBench bench;
  const nlohmann::json record = Template("pexeso");
  engine::Prefs::SetInt(minigames::kPexesoKey, static_cast<int>(record.at("levels").size()) - 1);
  for (auto _ : state) {
    engine::GameObject* level = bench.world->Instantiate(
        [&](engine::Transform* parent) { return minigames::BuildPexesoLevel(record, parent); });
    bench.Frame();  // the cards are dealt before the first tick
    state.PauseTiming();
    bench.world->DestroyImmediate(level);
    bench.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PexesoBuild)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
