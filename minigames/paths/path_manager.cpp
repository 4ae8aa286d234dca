#include "minigames/paths/path_manager.h"

#include "game/seam/level_result.h"
#include "minigames/common/level_cycle.h"

namespace minigames {

// Each path level keeps its own manager: a row may hold two path levels, and
// each figure asks the manager of its own level (so there is no single one).

void PathManager::Win() {
  End = true;
  AdvanceLevelCycle(kPathLevelKey, ClampedLevelIndex(kPathLevelKey, levels), levels);
  LevelResult::ReportWin();
}

void PathManager::Lose() {
  End = true;
  LevelResult::ReportLose();
}

}  // namespace minigames
