// The path and maze games' busiest frames, headless: the largest maze while
// its figure slides back and forth, logic alone and drawn at 540x960 in
// software beside an empty clear-and-present. The logic floor is
// BM_EngineFrameEmpty from the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/paths/maze.h"
#include "minigames/paths/maze_level_builder.h"
#include "minigames/paths/maze_player.h"
#include "minigames/paths/maze_solver.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A world with the game's portrait camera and art, holding one level.
struct MiniGameBench {
  MiniGameBench() {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    world = std::make_unique<engine::World>();
    world->screen().Resize(kWidth, kHeight);
    engine::GameObject* cam = world->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 10;
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    art::Install(&sprites);
    offscreen.Init(kWidth, kHeight);
  }
  ~MiniGameBench() {
    world.reset();
    art::Install(nullptr);
    engine::Prefs::Install(nullptr);
  }
  glm::vec2 Screen(glm::vec3 at) const { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(at)); }
  void EmptyDraw() {
    SDL_Renderer* r = offscreen.target().renderer();
    SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
};

// The last, largest shipped maze; the figure is swiped left and right again
// and again, so nearly every frame is a slide.
struct SlidingMaze {
  MiniGameBench bench;
  minigames::Maze* maze = nullptr;
  int frame = 0;
  int direction = 1;

  SlidingMaze() {
    const nlohmann::json record = engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates/maze.json");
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

void BM_MazeSlidingFrame(benchmark::State& state) {
  SlidingMaze maze;
  for (auto _ : state) maze.Step();
}
BENCHMARK(BM_MazeSlidingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_MazeSlidingFrameDrawn(benchmark::State& state) {
  SlidingMaze maze;
  using Clock = std::chrono::steady_clock;
  double logic = 0, emptyDraw = 0, draw = 0;
  for (auto _ : state) {
    const auto t1 = Clock::now();
    maze.Step();
    const auto t2 = Clock::now();
    maze.bench.EmptyDraw();
    const auto t3 = Clock::now();
    maze.bench.offscreen.Draw(*maze.bench.world);
    const auto t4 = Clock::now();
    logic += std::chrono::duration<double>(t2 - t1).count();
    emptyDraw += std::chrono::duration<double>(t3 - t2).count();
    draw += std::chrono::duration<double>(t4 - t3).count();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["logic_us"] = logic * 1e6 / n;
  state.counters["draw_ms"] = draw * 1e3 / n;
  state.counters["draw_vs_empty_draw"] = draw / emptyDraw;
}
BENCHMARK(BM_MazeSlidingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
