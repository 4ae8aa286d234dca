// Find the differences' steady frame: the finger held on the top picture and
// moved about over it, one spot already found and circled. Logic alone (with
// the heap allocations it makes) and drawn at 540x960 in software beside an
// empty clear-and-present. The logic floor is BM_EngineFrameEmpty from the
// same run. Allocations are counted by the binary's operator new. Also the
// level's build with its art cached.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "bench/drawn_frame.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/common/content_dir.h"
#include "minigames/differences/differences_level_builder.h"
#include "minigames/differences/differences_registration.h"
#include "minigames/differences/find_the_differences.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The shipped picture with the most differences, in the game's portrait
// camera with its art.
struct HeldPicture {
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
  minigames::FindTheDifferences* game = nullptr;
  glm::vec3 centre{0};
  int frame = 0;

  HeldPicture() {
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
    minigames::PreloadDifferencesLevels();
    offscreen.Init(kWidth, kHeight);

    const nlohmann::json record =
        engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates/find_differences.json");
    const nlohmann::json& levels = record.at("levels");
    std::size_t busiest = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (levels[i].at("differences").size() > levels[busiest].at("differences").size()) busiest = i;
    engine::Prefs::SetInt(minigames::FindTheDifferences::FindDifferencesKey, static_cast<int>(busiest));
    engine::GameObject* level =
        world->Instantiate([&](engine::Transform* parent) { return minigames::BuildDifferencesLevel(record, parent); });
    game = level->GetComponent<minigames::FindTheDifferences>();
    world->Frame(kFrame);
    // One spot found (its ring popped in), then the finger goes down on it
    // again and stays down.
    const glm::vec2 spot = Screen(game->Spots(1)[0]->transform().position());
    engine::Input& input = world->input();
    input.BeginFrame();
    input.PointerPress(spot);
    input.PointerRelease(spot);
    world->Frame(kFrame);
    centre = game->Face1Transorm->position();
    input.BeginFrame();
    input.PointerPress(spot);
    world->Frame(kFrame);
    for (int i = 0; i < 60; ++i) Step();
    offscreen.Draw(*world);  // every texture uploaded before timing
  }
  ~HeldPicture() {
    world.reset();
    art::Install(nullptr);
    engine::Prefs::Install(nullptr);
  }
  glm::vec2 Screen(glm::vec3 at) const { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(at)); }
  // The held finger circles over the picture.
  void Step() {
    const float t = static_cast<float>(frame++) * 0.1f;
    engine::Input& input = world->input();
    input.BeginFrame();
    input.PointerMove(Screen(centre + glm::vec3(2.5f * std::cos(t), 1.5f * std::sin(t), 0)));
    world->Frame(kFrame);
  }
  void EmptyDraw() {
    SDL_Renderer* r = offscreen.target().renderer();
    SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
};

void BM_DifferencesHeldFrame(benchmark::State& state) {
  HeldPicture picture;
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) picture.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
  state.counters["found"] = picture.game->DifferencesFound();
}
BENCHMARK(BM_DifferencesHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_DifferencesHeldFrameDrawn(benchmark::State& state) {
  HeldPicture picture;
  bench::TimeDrawnFrames(
      state, [&] { picture.Step(); }, [&] { picture.EmptyDraw(); }, [&] { picture.offscreen.Draw(*picture.world); });
}
BENCHMARK(BM_DifferencesHeldFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

// Building the busiest picture's level with its art already rasterised:
// the two faces, their spots, rings and the frame, as a row is placed.
void BM_DifferencesLevelBuild(benchmark::State& state) {
  HeldPicture picture;
  const nlohmann::json record =
      engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates/find_differences.json");
  for (auto _ : state) {
    engine::GameObject* level = picture.world->Instantiate(
        [&](engine::Transform* parent) { return minigames::BuildDifferencesLevel(record, parent); });
    benchmark::DoNotOptimize(level);
    state.PauseTiming();
    picture.world->DestroyImmediate(level);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DifferencesLevelBuild)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
