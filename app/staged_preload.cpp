/*
 * Runs one preload step at each frame's end, then uses one more call for pruning, so nine steps
 * take ten calls.
 */
#include "app/staged_preload.h"

#include "app/level_types.h"
#include "engine/render/art_cache.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace parents {

bool StagedPreload::done() const { return next_ >= LevelTypePreloads().size() && pruned_; }

void StagedPreload::EndOfFrame() {
  if (done() || !art::Installed()) return;
  engine::SpriteLibrary& library = art::Sprites();
  const auto steps = LevelTypePreloads();
  if (next_ < steps.size()) {
    library.SetPreloadInBackground(true);
    steps[next_++]();
    library.SetPreloadInBackground(false);
    return;
  }
  // Set even when the library has no art cache, so done() turns true then too.
  pruned_ = true;
  if (engine::ArtCache* cache = library.artCache()) cache->Prune(engine::ArtCache::kBudgetBytes);
}

}  // namespace parents
