#include "app/staged_start.h"

#include "app/level_types.h"
#include "engine/audio/audio_system.h"
#include "engine/render/art_cache.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace parents {

void StagedStart::EndOfFrame() {
  if (done()) return;
  // Taken out first: a step may be the last thing this system sees.
  Step step = std::move(steps_[next_++]);
  step();
}

std::vector<StagedStart::Step> GameStartSteps() {
  std::vector<StagedStart::Step> steps;
  steps.emplace_back([] { engine::AudioSystem::Shared().Init(); });
  for (auto preload : LevelTypePreloads()) {
    steps.emplace_back([preload] {
      if (!art::Installed()) return;
      engine::SpriteLibrary& library = art::Sprites();
      // A preload, though it runs between frames: what it makes now is no
      // hitch in play.
      const bool watching = library.frameLoopRunning();
      library.SetFrameLoopRunning(false);
      library.SetPreloadInBackground(true);
      preload();
      library.SetPreloadInBackground(false);
      library.SetFrameLoopRunning(watching);
    });
  }
  steps.emplace_back([] {
    if (!art::Installed()) return;
    if (engine::ArtCache* cache = art::Sprites().artCache()) cache->Prune(engine::ArtCache::kBudgetBytes);
  });
  return steps;
}

}  // namespace parents
