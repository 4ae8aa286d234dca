#pragma once
// Levels come in rows: a multi-level is one or more sub-levels side by side,
// crossed by the camera one after another. Each variant of the game has its
// own list of multi-levels.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/seam/start_minigame_event.h"

// The in-game screen shows one marker per sub-level of the row: a longer row
// could not be shown, so the level lists may not hold one.
inline constexpr int kMaxSubLevels = 5;
// The flow reads the next row while the player is on one: a list plays only
// from two rows up.
inline constexpr int kMinMultiLevels = 2;

struct MultiLevel {
  std::vector<engine::Template> levels;  // left to right
  std::vector<std::string> ids;          // the template ids, for tools and logs
};

struct MultiLevelsData {
  std::vector<MultiLevel> MultiLevels;
};
