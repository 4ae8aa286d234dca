// The path and maze games' busiest frames, headless: the largest maze while
// its figure slides back and forth, the car dragged round its longest route
// with its trail growing, and the busiest path level walked with every
// obstacle moving. Each logic alone and drawn at 540x960 in software beside
// an empty clear-and-present. The logic floor is BM_EngineFrameEmpty from
// the same run. The pop heap of 40 faces stands for the physics puzzles.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/drawn_frame.h"
#include "bench/level_bench.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/paths/car_level_builder.h"
#include "minigames/paths/maze.h"
#include "minigames/paths/maze_level_builder.h"
#include "minigames/paths/maze_player.h"
#include "minigames/paths/maze_solver.h"
#include "minigames/paths/path_level_builder.h"
#include "minigames/physics/blast_pop.h"
#include "minigames/physics/pop_level_builder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = bench::kLevelWidth;
constexpr int kHeight = bench::kLevelHeight;

// A world with the game's portrait camera and art, holding one level.
using MiniGameBench = bench::LevelBench;

// The last, largest shipped maze; the figure is swiped left and right again
// and again, so nearly every frame is a slide.
struct SlidingMaze {
  MiniGameBench bench;
  minigames::Maze* maze = nullptr;
  int frame = 0;
  int direction = 1;

  SlidingMaze() {
    const nlohmann::json record =
        engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates/maze.json");
    engine::Prefs::SetInt(minigames::kMazeLevelKey, static_cast<int>(record.at("levels").size()) - 1);
    engine::GameObject* level =
        bench.world->Instantiate([&](engine::Transform* parent) { return minigames::BuildMazeLevel(record, parent); });
    bench.world->Frame(kFrame);
    maze = minigames::FindMaze(*level);
    for (int i = 0; i < 60; ++i) Step();
    bench.offscreen.Draw(*bench.world);  // every texture uploaded before timing
  }
  // A press, a swipe and a release every 12 frames; the slide runs between.
  void Step() {
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    const glm::vec2 at = bench.Screen(maze->player->transform().position());
    const int phase = frame++ % 12;
    if (phase == 0) input.PointerPress(at);
    if (phase == 1) input.PointerMove(at + glm::vec2(direction * 80.f, 0));
    if (phase == 2) {
      input.PointerRelease(at);
      direction = -direction;
    }
    bench.world->Frame(kFrame);
  }
};

// Times a scene's step, an empty clear-and-present and the scene drawn, in turn.
template <typename Scene>
void RunDrawn(benchmark::State& state, Scene& scene) {
  bench::TimeDrawnFrames(
      state, [&] { scene.Step(); }, [&] { scene.bench.EmptyDraw(); },
      [&] { scene.bench.offscreen.Draw(*scene.bench.world); });
}

void BM_MazeSlidingFrame(benchmark::State& state) {
  SlidingMaze maze;
  for (auto _ : state) maze.Step();
}
BENCHMARK(BM_MazeSlidingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_MazeSlidingFrameDrawn(benchmark::State& state) {
  SlidingMaze maze;
  RunDrawn(state, maze);
}
BENCHMARK(BM_MazeSlidingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

nlohmann::json Template(const char* id) { return bench::ShippedTemplate(id); }

// The last car level: the finger drags the car to and fro along the open
// bottom lane, so every frame moves the car, tests its trigger and, while
// the trail grows, adds a point to the line and its edge collider.
struct DrivenCar {
  MiniGameBench bench;
  engine::Transform* car = nullptr;
  glm::vec3 home{0};
  int frame = 0;

  DrivenCar() {
    const nlohmann::json record = Template("car_04");
    engine::GameObject* level =
        bench.world->Instantiate([&](engine::Transform* parent) { return minigames::BuildCarLevel(record, parent); });
    bench.world->Frame(kFrame);
    car = level->transform().Find("Play")->Find("Car");
    home = car->position();
    bench.world->input().BeginFrame();
    bench.world->input().PointerPress(bench.Screen(home));
    bench.world->Frame(kFrame);
    for (int i = 0; i < 60; ++i) Step();
    bench.offscreen.Draw(*bench.world);
  }
  void Step() {
    // Five units right and back, a tenth and a bit a frame.
    const float t = static_cast<float>(frame++ % 80);
    const float x = t < 40 ? t * 0.125f : (80 - t) * 0.125f;
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    input.PointerMove(bench.Screen(home + glm::vec3(x, 0, 0)));
    bench.world->Frame(kFrame);
  }
};

void BM_CarDrivingFrame(benchmark::State& state) {
  DrivenCar car;
  for (auto _ : state) car.Step();
}
BENCHMARK(BM_CarDrivingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_CarDrivingFrameDrawn(benchmark::State& state) {
  DrivenCar car;
  RunDrawn(state, car);
}
BENCHMARK(BM_CarDrivingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

// The path level with three obstacles, its follower walking (the finger
// held) while all three loop.
struct WalkedPath {
  MiniGameBench bench;
  engine::GameObject* level = nullptr;

  WalkedPath() {
    Load();
    for (int i = 0; i < 30; ++i) Step();
    bench.offscreen.Draw(*bench.world);
  }
  void Load() {
    nlohmann::json record = Template("path_03");
    // The follower's road moved just clear of the obstacles' tracks, so
    // every timed frame walks instead of ending in a crash.
    record["follower"]["path"] = {{5.0, -5.5}, {5.0, 4.0}};
    level =
        bench.world->Instantiate([&](engine::Transform* parent) { return minigames::BuildPathLevel(record, parent); });
  }
  void Step() {
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    if (!input.GetMouseButton()) input.PointerPress({kWidth / 2.f, kHeight / 2.f});
    bench.world->Frame(kFrame);
  }
};

void BM_PathWalkingFrame(benchmark::State& state) {
  WalkedPath path;
  for (auto _ : state) path.Step();
}
BENCHMARK(BM_PathWalkingFrame)->Unit(benchmark::kMicrosecond)->Iterations(120);

void BM_PathWalkingFrameDrawn(benchmark::State& state) {
  WalkedPath path;
  RunDrawn(state, path);
}
BENCHMARK(BM_PathWalkingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(120);

// A heap of 40 faces of five kinds: every frame steps the physics of 40
// bodies in a jar and reports their contacts to the faces. A tap on the
// lowest face every second keeps the heap falling and settling.
struct PopHeap {
  MiniGameBench bench;
  minigames::BlastPop* pop = nullptr;
  int frame = 0;

  PopHeap() {
    nlohmann::json record = Template("pop");
    record["levels"] = {{{"count", 40}, {"types", 5}, {"columns", 7}, {"seed", 5}}};
    engine::Prefs::SetInt(minigames::kBlastPopKey, 0);
    engine::GameObject* level =
        bench.world->Instantiate([&](engine::Transform* parent) { return minigames::BuildPopLevel(record, parent); });
    pop = level->GetComponent<minigames::BlastPop>();
    for (int i = 0; i < 90; ++i) Step();  // the heap has settled
    bench.offscreen.Draw(*bench.world);
  }
  void Step() {
    engine::Input& input = bench.world->input();
    input.BeginFrame();
    if (++frame % 60 == 0 && pop->FacesLeft() > 8) {
      const glm::vec2 at = bench.Screen({0, -5.2f, 0});
      input.PointerPress(at);
      input.PointerRelease(at);
    }
    bench.world->Frame(kFrame);
  }
};

void BM_PopHeap40Frame(benchmark::State& state) {
  PopHeap heap;
  for (auto _ : state) heap.Step();
  state.counters["faces_left"] = heap.pop->FacesLeft();
}
BENCHMARK(BM_PopHeap40Frame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_PopHeap40FrameDrawn(benchmark::State& state) {
  PopHeap heap;
  RunDrawn(state, heap);
}
BENCHMARK(BM_PopHeap40FrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
