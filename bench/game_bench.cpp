/*
 * Sets up the whole game without a window for a benchmark, and finds the list row to play. The
 * constructor installs process-wide preferences, services, level catalogue and art, then builds
 * the world on them; the destructor takes the world down first. The row lookup reads the installed
 * catalogue, so it needs a bench built beforehand.
 */
#include "bench/game_bench.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/level_types.h"
#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/flow/level_catalogue.h"
#include "game/scenes/game_scenes.h"
#include "platform/platform_frame_system.h"

namespace bench {

namespace {

// The process id keeps benchmark runs going at the same time out of each other's folder.
std::filesystem::path BenchArtCache() {
  return std::filesystem::temp_directory_path() / ("parents_bench_art_" + std::to_string(getpid()));
}

}  // namespace

GameBench::GameBench(int width, int height) : artCache(BenchArtCache()), sprites(PARENTS_CONTENT_DIR) {
  sprites.UseArtCache(&artCache);
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  services = std::make_unique<platform::PlatformServices>(platform::PlatformOptions{}, store->Database());
  platform::PlatformServices::Install(*services);
  parents::RegisterLevelTypes();
  LevelCatalogue::Install(LevelCatalogue::Load(PARENTS_CONTENT_DIR));
  world = std::make_unique<engine::World>();
  world->screen().Resize(width, height);
  world->AddSystem<platform::PlatformFrameSystem>(world->time());
  engine::ui::InstallUi(*world);
  engine::Physics2D::Of(*world);
  // As the game sizes its art: the gameplay camera shows 20 units of height.
  sprites.SetWorldPixelsPerUnit(static_cast<float>(height) / 20.f);
  // At height 960 the call above gives 960 / 20 = 48 pixels a unit; canvas art is scaled
  // separately.
  sprites.SetCanvasScale(engine::ui::CanvasScaleFor({width, height}, engine::ui::Canvas::kReferenceResolution, 0.5f));
  art::Install(&sprites);
  parents::PreloadLevelTypes();
  RegisterGameScenes(*world);
  BuildRunServices();
  services->publisher().Initialize();
  // Runs the first frames here, so their cost stays out of the caller's figures.
  for (int i = 0; i < 40; ++i) world->Frame(kFrame);
}

GameBench::~GameBench() {
  world.reset();
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(artCache.folder(), ignored);
  art::Install(nullptr);
  services.reset();
  engine::Prefs::Install(nullptr);
}

// Searches the first variant only and returns the first match, or -1 without a catalogue, variants
// or match. A row listing the template beside others doesn't count.
int RowHolding(const std::string& templateId) {
  const LevelCatalogue* levels = LevelCatalogue::Installed();
  if (!levels || levels->variants.empty()) return -1;
  const auto& rows = levels->variants.front().MultiLevels;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].ids == std::vector<std::string>{templateId}) return static_cast<int>(i);
  return -1;
}

}  // namespace bench
