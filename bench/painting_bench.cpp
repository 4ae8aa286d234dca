// The painting games: one brush stamp into the 256 x 256 mask, one coverage
// check (read-back and count), and a steady frame of the gameplay scene while
// a finger rubs a dirty picture, logic alone and drawn at 540x960 in
// software. Compare with BM_EngineFrameEmpty from the same run.
//
// Allocations are counted by the binary's operator new (bench/alloc_counter.cpp).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "bench/drawn_frame.h"
#include "bench/game_bench.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_factory.h"
#include "faces/family/family_registration.h"
#include "game/art/game_art.h"
#include "game/flow/level_catalogue.h"
#include "game/flow/test_level.h"
#include "game/scenes/game_scenes.h"
#include "game/seam/scene_names.h"
#include "minigames/painting/clean_picture_mini_game.h"
#include "minigames/painting/painting_art.h"
#include "minigames/painting/painting_registration.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"

namespace {

// Measures painting at three sizes: a single stamp, a single coverage check, and whole frames of
// the gameplay scene. The first two make just the objects they need. The frame benchmarks share
// RubbedPicture, which starts the platform services, catalogue and scenes, loads the cleaning
// level and leaves the finger circling. Each of them must check its found flag, because the level
// is looked up by template and may not be in the list.
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kFrameArt = "art/painting/clean/frame_wood.svg";
constexpr const char* kDirtArt = "art/painting/clean/dirt_mud.svg";

void BM_PaintStamp(benchmark::State& state) {
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  art::Install(&sprites);
  const auto stamp = painting_art::Stamp(painting_art::kFoamStamp, 32);
  engine::RenderTexture mask(256, 256, engine::Color::Hex(0x9c7650));
  int i = 0;
  for (auto _ : state) {
    // Both coordinates stay between 40 and 215, so a 32 pixel stamp lies wholly inside the mask
    // whether they mark its corner or its centre. The steps 7 and 13 share no factor with 176, so
    // the places repeat only after 176 stamps: the first is (40, 40), the second (47, 53).
    mask.StampPixels(*stamp, 40 + (i * 7) % 176, 40 + (i * 13) % 176);
    ++i;
  }
  // Reading a pixel back gives the stamps a result that is used, so the compiler cannot drop the
  // work.
  benchmark::DoNotOptimize(mask.GetPixel(128, 128));
  art::Install(nullptr);
}
// With no fixed count the library may call the function several times with growing counts, and
// each call starts from a fresh mask.
BENCHMARK(BM_PaintStamp);

void BM_PaintCoverageCheck(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  art::Install(&sprites);
  engine::World world;
  auto* game = world.CreateObject("CleanLevel")->AddComponent<CleanPictureMiniGame>();
  // The game is put together by hand here, with its pictures, brush and mask all set before the
  // one frame that runs ahead of the checks.
  game->framePicture = painting_art::Readable(kFrameArt);
  game->dirtTexture = painting_art::Readable(kDirtArt);
  game->stampTexture32 = painting_art::Stamp(painting_art::kFoamStamp, 32);
  game->renderTexture = std::make_shared<engine::RenderTexture>(256, 256, engine::Color::White());
  world.Frame(kFrame);
  for (auto _ : state) game->VerifyAnswer();  // all dirt: never won, so every call checks
  // The size of the game's pixel cache after the checks, reported so that times can be read
  // against the amount of data.
  state.counters["samples"] = static_cast<double>(game->pixelsCache.size());
  art::Install(nullptr);
}
BENCHMARK(BM_PaintCoverageCheck)->Unit(benchmark::kMicrosecond);

// The gameplay scene on a cleaning level, a finger rubbing circles over it.
struct RubbedPicture {
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  // Declared before the services, which are built on its database, so it is destroyed after them.
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
  glm::vec2 centre{0};
  float t = 0;
  // False when the loaded scene holds no cleaning game; centre then stays at zero and the timings
  // would mean nothing.
  bool found = false;

  // With press false the finger is never put down, but the same frames and moves still run, so
  // both kinds of scene have the same age and finger path when timing starts.
  explicit RubbedPicture(bool press = true) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    services = std::make_unique<platform::PlatformServices>(platform::PlatformOptions{}, store->Database());
    platform::PlatformServices::Install(*services);
    test_level::Register();
    faces::RegisterFamilyLevels();
    painting::RegisterPaintingLevels();
    LevelCatalogue::Install(LevelCatalogue::Load(PARENTS_CONTENT_DIR));
    world = std::make_unique<engine::World>();
    world->screen().Resize(kWidth, kHeight);
    world->AddSystem<platform::PlatformFrameSystem>(world->time());
    engine::ui::InstallUi(*world);
    engine::Physics2D::Of(*world);
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    art::Install(&sprites);
    RegisterGameScenes(*world);
    BuildRunServices();
    services->publisher().Initialize();
    offscreen.Init(kWidth, kHeight);
    for (int i = 0; i < 40; ++i) world->Frame(kFrame);
    // The row is chosen before the scene is loaded. RowHolding gives -1 when no row is this
    // template alone, and the search after the load shows whether the level really came up.
    engine::Prefs::SetInt("multi_level", bench::RowHolding("clean_kitten"));
    world->LoadSceneNow(Scenes::kParents);
    // Half a second of play before the picture's position is read for the finger.
    for (int i = 0; i < 30; ++i) world->Frame(kFrame);
    const auto games = world->FindObjectsOfType<CleanPictureMiniGame>();
    found = !games.empty();
    if (found && engine::Camera::main())
      centre = glm::vec2(
          engine::Camera::main()->WorldToScreenPoint(games.front()->transform().position() + glm::vec3(0, -0.9f, 0)));
    engine::Input& input = world->input();
    input.BeginFrame();
    if (press) input.PointerPress(centre);
    world->Frame(kFrame);
    // A second of circling before timing, a little over three turns, so the first strokes on the
    // untouched picture are not measured.
    for (int i = 0; i < 60; ++i) Step();
    offscreen.Draw(*world);
  }
  // Taken down from the user to the used: the world first, then the art, then the services, and
  // the prefs last, while the store behind them all is still alive.
  ~RubbedPicture() {
    world.reset();
    art::Install(nullptr);
    services.reset();
    engine::Prefs::Install(nullptr);
  }
  // Small circles near the middle: the dirt there stays a long way from clean.
  void Step() {
    // About 18 steps make a circle, and at a radius of 40 pixels the finger moves some 14 pixels a
    // frame.
    t += 0.35f;
    engine::Input& input = world->input();
    input.BeginFrame();
    input.PointerMove(centre + glm::vec2(std::cos(t), std::sin(t)) * 40.f);
    world->Frame(kFrame);
  }
  // Clears and presents the same surface the scene is drawn to, so the scene's own drawing is what
  // the two times differ by.
  void EmptyDraw() {
    SDL_Renderer* r = offscreen.target().renderer();
    SDL_SetRenderDrawColor(r, 211, 239, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
};

void BM_PaintRubbingFrame(benchmark::State& state) {
  RubbedPicture rub;
  // This does not leave the function; it marks the run as failed, and the loop below then times no
  // frames.
  if (!rub.found) state.SkipWithError("no cleaning level in the list");
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) rub.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
}
// Ten seconds of game time, or about 33 circles over the same spot.
BENCHMARK(BM_PaintRubbingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same level with the finger hovering, not pressed: what the scene costs
// and allocates without any painting.
void BM_PaintLevelIdleFrame(benchmark::State& state) {
  // The finger follows the same path as in BM_PaintRubbingFrame, so the gap between the two
  // results is what the pressed finger adds.
  RubbedPicture idle(false);
  if (!idle.found) state.SkipWithError("no cleaning level in the list");
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) idle.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintLevelIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_PaintRubbingFrameDrawn(benchmark::State& state) {
  RubbedPicture rub;
  if (!rub.found) state.SkipWithError("no cleaning level in the list");
  bench::TimeDrawnFrames(
      state, [&] { rub.Step(); }, [&] { rub.EmptyDraw(); }, [&] { rub.offscreen.Draw(*rub.world); });
}
BENCHMARK(BM_PaintRubbingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
