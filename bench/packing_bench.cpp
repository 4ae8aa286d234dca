// Pack the suitcase's busiest frame, headless: the fullest suitcase with six
// items packed and the seventh dragged to and fro across it by the finger,
// so every frame moves an item over the others and the suitcase's triggers
// report enters, stays and exits that recolour and re-read them. Logic alone
// (with the allocations a steady frame makes) and drawn at 540x960 in
// software beside an empty clear-and-present. The logic floor is
// BM_EngineFrameEmpty from the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "backend/sdl/offscreen_renderer.h"
#include "bench/alloc_counter.h"
#include "bench/drawn_frame.h"
#include "engine/content/content_error.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "minigames/common/content_dir.h"
#include "minigames/packing/suitcase_item.h"
#include "minigames/packing/suitcase_level_builder.h"
#include "minigames/packing/suitcase_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct DraggedAcrossSuitcase {
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
  engine::Camera* camera = nullptr;
  minigames::SuitcaseManager* manager = nullptr;
  glm::vec3 centre{0};
  int frame = 0;

  DraggedAcrossSuitcase() {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    minigames::SetContentDir(PARENTS_CONTENT_DIR);
    world = std::make_unique<engine::World>();
    world->screen().Resize(kWidth, kHeight);
    engine::Physics2D::Of(*world);
    engine::GameObject* cam = world->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    art::Install(&sprites);
    offscreen.Init(kWidth, kHeight);
    const nlohmann::json record =
        engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates/suitcase_03.json");
    engine::GameObject* level =
        world->Instantiate([&](engine::Transform* parent) { return minigames::BuildSuitcaseLevel(record, parent); });
    world->Frame(kFrame);
    manager = level->GetComponent<minigames::SuitcaseManager>();
    centre = level->transform().Find("Suitcase")->position();
    const auto& slots = level->GetComponent<minigames::SuitcaseSlots>()->slots;
    const std::size_t last = slots.size() - 1;
    for (std::size_t i = 0; i < last; ++i) Drag(i, centre + glm::vec3(slots[i], 0), true);
    Drag(last, centre, false);
    for (int i = 0; i < 120; ++i) Step();
    offscreen.Draw(*world);  // every texture uploaded before timing
  }
  ~DraggedAcrossSuitcase() {
    world.reset();
    art::Install(nullptr);
    minigames::SetContentDir({});
    engine::Prefs::Install(nullptr);
  }
  glm::vec2 Screen(glm::vec3 at) const { return glm::vec2(camera->WorldToScreenPoint(at)); }
  void Input(void (engine::Input::*what)(glm::vec2), glm::vec3 at) {
    world->input().BeginFrame();
    (world->input().*what)(Screen(at));
    world->Frame(kFrame);
  }
  void Drag(std::size_t item, glm::vec3 to, bool release) {
    const glm::vec3 from = manager->Items()[item]->transform().position();
    Input(&engine::Input::PointerPress, from);
    for (int s = 1; s <= 10; ++s) Input(&engine::Input::PointerMove, from + (to - from) * (s / 10.f));
    for (int s = 0; s < 3; ++s) Input(&engine::Input::PointerMove, to);
    if (release) Input(&engine::Input::PointerRelease, to);
  }
  // Side to side across the whole lining and back every two seconds, over
  // the packed items of all three columns.
  void Step() {
    const float x = 3.0f * std::sin(static_cast<float>(frame++) * 0.052f);
    Input(&engine::Input::PointerMove, centre + glm::vec3(x, 0.2f, 0));
  }
  void EmptyDraw() {
    SDL_Renderer* r = offscreen.target().renderer();
    SDL_SetRenderDrawColor(r, 111, 195, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
};

void BM_SuitcaseDragFrame(benchmark::State& state) {
  DraggedAcrossSuitcase scene;
  const std::uint64_t before = bench::AllocationsSoFar().cpp;
  for (auto _ : state) scene.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationsSoFar().cpp - before) / static_cast<double>(state.iterations());
  state.counters["won"] = scene.manager->Won() ? 1 : 0;
}
BENCHMARK(BM_SuitcaseDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_SuitcaseDragFrameDrawn(benchmark::State& state) {
  DraggedAcrossSuitcase scene;
  bench::TimeDrawnFrames(
      state, [&] { scene.Step(); }, [&] { scene.EmptyDraw(); }, [&] { scene.offscreen.Draw(*scene.world); });
}
BENCHMARK(BM_SuitcaseDragFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
