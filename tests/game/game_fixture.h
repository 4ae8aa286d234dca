#pragma once
// The gameplay scene with its run-long services, on a headless world, played
// from a small level list of test levels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/camera.h"
#include "engine/core/process_statics.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_library.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/flow/gamemanager.h"
#include "game/flow/level_catalogue.h"
#include "game/flow/test_level.h"
#include "game/scenes/game_scenes.h"
#include "game/seam/level_solver.h"
#include "game/seam/scene_names.h"
#include "guess/guess_registration.h"
#include "minigames/memory/memory_registration.h"
#include "minigames/sorting/sorting_registration.h"
#include "minigames/differences/differences_registration.h"
#include "minigames/reaction/reaction_registration.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"

struct GameFixture : ::testing::Test {
  // rows: how many sub-levels each multi-level of the list has; tweak changes
  // how the desktop stand-ins behave (no adverts, adverts nobody closes).
  explicit GameFixture(std::vector<int> rows = {1, 3, 1, 2, 1, 1, 1, 1, 1, 1},
                       const std::function<void(platform::PlatformOptions&)>& tweak = {}) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    platform::PlatformOptions options;
    options.autoClose = true;
    options.adCountdownSeconds = 0.2;
    // The tweak comes after the defaults, so it can override them, and before the services are
    // built from the options.
    if (tweak) tweak(options);
    services = std::make_unique<platform::PlatformServices>(options, store->Database());
    platform::PlatformServices::Install(*services);
    // Statics outlive a test. Without the reset, a loss count or a played-bonus flag would leak
    // into the next test of the same process.
    engine::ResetProcessStatics();
    LevelSolvers::Clear();
    test_level::Register();
    guess::RegisterGuessLevels();
    minigames::RegisterMemoryLevels();
    minigames::RegisterSortingLevels();
    minigames::RegisterDifferencesLevels();
    minigames::RegisterReactionLevels();
    LevelCatalogue::Install(Catalogue(rows));
    world = std::make_unique<engine::World>();
    world->screen().Resize(1080, 1920);
    world->AddSystem<platform::PlatformFrameSystem>(world->time());
    engine::ui::InstallUi(*world);
    engine::Physics2D::Of(*world);
    sprites.SetWorldPixelsPerUnit(96);
    sprites.SetCanvasScale(1);
    art::Install(&sprites);
    RegisterGameScenes(*world);
    // Empty scenes, enough for a change of scene to have somewhere to go. Tests that need the real
    // ones register them again under the same names.
    world->RegisterScene(Scenes::kSagaMap, [] {});
    world->RegisterScene(Scenes::kMetaCore, [] {});
    BuildRunServices();
    services->publisher().Initialize();
    Seconds(0.6);
  }
  // The world goes first, while the services, sprites and store its objects may use still exist.
  // The art pointer is cleared before the sprites member dies, and the services go before the
  // store whose database they were given.
  ~GameFixture() override {
    world.reset();
    art::Install(nullptr);
    services.reset();
    engine::Prefs::Install(nullptr);
  }

  // A row of n holds the one test template n times, so {1, 3} gives a single level and then a row
  // of three. The variants share one list, so the A/B value does not change what is played.
  static LevelCatalogue Catalogue(const std::vector<int>& rows) {
    LevelCatalogue c;
    c.templates["test"] = {{"builder", test_level::kBuilder}};
    MultiLevelsData data;
    for (int n : rows) {
      MultiLevel row;
      for (int i = 0; i < n; ++i) {
        row.ids.push_back("test");
        row.levels.push_back(c.TemplateFor("test"));
      }
      data.MultiLevels.push_back(row);
    }
    c.variants = {data, data, data};
    return c;
  }

  // This does not open a new input frame; a test that presses keys calls BeginFrame() itself.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame(1.0 / 60.0);
  }
  // Adding a half rounds to the nearest frame: 0.3 s is 18 frames, even if the product comes out a
  // hair under.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  void LoadGame() {
    world->LoadSceneNow(Scenes::kParents);
    Frames(2);
  }
  Gamemanager& gm() { return *Gamemanager::Instance.get(); }
  float CameraX() { return engine::Camera::main()->transform().position().x; }

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  std::unique_ptr<engine::World> world;
};
