/*
 * Keeps a mini-game's level index in the preferences; reading clamps it but does not write it
 * back.
 */
#include "minigames/common/level_cycle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace minigames {

int ClampedLevelIndex(std::string_view key, int count) {
  const int stored = engine::Prefs::GetInt(key, 0);
  // Must come before the clamp, which is undefined when count - 1 is below 0.
  if (count <= 0) return 0;
  const int index = std::clamp(stored, 0, count - 1);
  if (index != stored)
    engine::Log::Warningf("store: {} = {} is outside the {} levels; playing {}", key, stored, count, index);
  return index;
}

void AdvanceLevelCycle(std::string_view key, int index, int count) {
  // With 3 levels, 0 leads to 1 and 2 back to 0.
  engine::Prefs::SetInt(key, index < count - 1 ? index + 1 : 0);
}

}  // namespace minigames
