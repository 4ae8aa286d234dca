// The busiest steady frame of a seven-face family level, drawn at the
// phone's 540x960, stays inside what a phone's GPU is given a frame. Counts
// of draws and triangles are exact, so the figure cannot wobble.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/level_types.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/flow/level_catalogue.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/startup_scene.h"
#include "game/seam/scene_names.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"

namespace {

constexpr glm::ivec2 kPhone{540, 960};
constexpr std::size_t kTriangleBudget = 3000;

// The whole game on a headless phone-sized world, with the shipped levels and art.
struct ShippedGame {
  ShippedGame() : sprites(PARENTS_CONTENT_DIR) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    services = std::make_unique<platform::PlatformServices>(platform::PlatformOptions{}, store->Database());
    platform::PlatformServices::Install(*services);
    parents::RegisterLevelTypes();
    LevelCatalogue::Install(LevelCatalogue::Load(PARENTS_CONTENT_DIR));
    world = std::make_unique<engine::World>();
    world->screen().Resize(kPhone.x, kPhone.y);
    world->AddSystem<platform::PlatformFrameSystem>(world->time());
    engine::ui::InstallUi(*world);
    engine::Physics2D::Of(*world);
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    art::Install(&sprites);
    parents::PreloadLevelTypes();
    RegisterGameScenes(*world);
    BuildRunServices();
    services->publisher().Initialize();
  }
  ~ShippedGame() {
    world.reset();
    art::Install(nullptr);
    services.reset();
    engine::Prefs::Install(nullptr);
  }
  // Plays the row that is this template alone until its entrance has settled.
  bool PlayRowOf(const std::string& templateId) {
    const LevelCatalogue* levels = LevelCatalogue::Installed();
    if (!levels || levels->variants.empty()) return false;
    const auto& rows = levels->variants.front().MultiLevels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].ids != std::vector<std::string>{templateId}) continue;
      engine::Prefs::SetInt("multi_level", static_cast<int>(i));
      engine::Prefs::SetInt("current_multi_level", 0);
      world->LoadSceneNow(Scenes::kParents);
      for (int f = 0; f < 90; ++f) world->Frame(1.0 / 60);
      return true;
    }
    return false;
  }

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  engine::SpriteLibrary sprites;
  std::unique_ptr<engine::World> world;
};

TEST(FrameBudget, ASevenFaceFamilyLevelStaysUnderTheTriangleBudget) {
  ShippedGame game;
  ASSERT_TRUE(game.PlayRowOf("family_006")) << "the list has no row of family_006 alone";
  engine::RenderSystem& render = engine::RenderSystem::Of(*game.world);
  engine::DrawList frame;
  render.BuildFrame(*game.world, frame, kPhone);
  const engine::RenderSystem::FrameStats& stats = render.lastFrame();
  // The level is on screen: seven faces of four discs and a dozen parts each.
  EXPECT_GE(stats.renderers - stats.culled, 7 * 5);
  EXPECT_LE(stats.triangles, kTriangleBudget);
  EXPECT_LT(stats.draws, frame.size()) << "items that draw alike share a batch";
}

}  // namespace
