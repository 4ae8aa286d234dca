#pragma once
// Levels come in rows: a multi-level is one or more sub-levels side by side,
// crossed by the camera one after another. Each variant of the game has its
// own list of multi-levels.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/seam/start_minigame_event.h"

struct MultiLevel {
  std::vector<engine::Template> levels;  // left to right
  std::vector<std::string> ids;          // the template ids, for tools and logs
};

struct MultiLevelsData {
  std::vector<MultiLevel> MultiLevels;
};
