#include "minigames/differences/differences_registration.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/art/game_art.h"
#include "game/seam/level_solver.h"
#include "game/seam/level_types.h"
#include "minigames/differences/differences_art.h"
#include "minigames/differences/differences_catalogue.h"
#include "minigames/differences/differences_level_builder.h"
#include "minigames/differences/differences_solver.h"
#include "minigames/differences/find_the_differences.h"

namespace minigames {

void RegisterDifferencesLevels() {
  LevelBuilders::Register(kDifferencesBuilderName, BuildDifferencesLevel);
  LevelSolvers::Register(std::make_unique<DifferencesSolver>());
}

void PreloadDifferencesLevels() {
  if (!art::Installed()) return;
  const faces::FaceCatalogue* catalogue = DifferencesCatalogue();
  if (!catalogue) return;
  std::vector<engine::SpriteRequest> requests;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(art::ContentDir() / "levels/templates", missing)) {
    try {
      const nlohmann::json record = engine::LoadJsonFile(entry.path());
      if (record.value("builder", "") != kDifferencesBuilderName) continue;
      // Only the picture the cycle plays next: every picture's faces at once hold tens of megabytes,
      // and a picture drawn later is rasterised while its level is built, not during play.
      const FindTheDifferencesData data = ReadFindTheDifferencesData(record);
      const int count = static_cast<int>(data.Levels.size());
      const int next =
          std::clamp(engine::Prefs::GetInt(FindTheDifferences::FindDifferencesKey, 0), 0, std::max(count - 1, 0));
      for (engine::SpriteRequest& r : differences_art::Requests(data, static_cast<std::size_t>(next), *catalogue))
        requests.push_back(std::move(r));
    } catch (const std::exception& e) {
      // The level itself reports its broken record when it is built.
      engine::Log::Warningf("{}: not preloaded: {}", entry.path().filename().string(), e.what());
    }
  }
  art::Sprites().Preload(requests);
}

}  // namespace minigames
