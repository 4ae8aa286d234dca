#pragma once
// A mini-game with several authored layouts keeps its place in the list
// under a store key: a win moves on to the next, the last wraps to the first.
#include <string_view>

namespace minigames {

// The stored index; one outside [0, count) is clamped with one log line
// naming the key, so a damaged store still opens a level.
int ClampedLevelIndex(std::string_view key, int count);
void AdvanceLevelCycle(std::string_view key, int index, int count);

}  // namespace minigames
