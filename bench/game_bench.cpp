#include "bench/game_bench.h"

#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_factory.h"
#include "faces/family/family_registration.h"
#include "game/art/game_art.h"
#include "game/flow/level_catalogue.h"
#include "game/flow/test_level.h"
#include "game/scenes/game_scenes.h"
#include "guess/guess_registration.h"
#include "minigames/memory/memory_registration.h"
#include "minigames/painting/painting_registration.h"
#include "minigames/paths/paths_registration.h"
#include "minigames/physics/physics_registration.h"
#include "minigames/reaction/reaction_registration.h"
#include "platform/platform_frame_system.h"

namespace bench {

GameBench::GameBench() : sprites(PARENTS_CONTENT_DIR) {
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  services = std::make_unique<platform::PlatformServices>(platform::PlatformOptions{}, store->Database());
  platform::PlatformServices::Install(*services);
  test_level::Register();
  faces::RegisterFamilyLevels();
  guess::RegisterGuessLevels();
  minigames::RegisterPathLevels();
  minigames::RegisterPhysicsLevels();
  minigames::RegisterMemoryLevels();
  minigames::RegisterReactionLevels();
  painting::RegisterPaintingLevels();
  LevelCatalogue::Install(LevelCatalogue::Load(PARENTS_CONTENT_DIR));
  world = std::make_unique<engine::World>();
  world->screen().Resize(540, 960);
  world->AddSystem<platform::PlatformFrameSystem>(world->time());
  engine::ui::InstallUi(*world);
  engine::Physics2D::Of(*world);
  sprites.SetWorldPixelsPerUnit(48);
  sprites.SetCanvasScale(0.5f);
  art::Install(&sprites);
  faces::PreloadFamilyLevels();
  guess::PreloadGuessLevels();
  minigames::PreloadPathLevels();
  minigames::PreloadPhysicsLevels();
  minigames::PreloadMemoryLevels();
  minigames::PreloadReactionLevels();
  painting::PreloadPaintingLevels();
  RegisterGameScenes(*world);
  BuildRunServices();
  services->publisher().Initialize();
  for (int i = 0; i < 40; ++i) world->Frame(kFrame);
}

GameBench::~GameBench() {
  world.reset();
  art::Install(nullptr);
  services.reset();
  engine::Prefs::Install(nullptr);
}

}  // namespace bench
