#pragma once
// A mini-game level in a headless world (tests/support/level_world.h), with
// 2D physics and the game's content folder.
#include <filesystem>

#include "tests/support/level_world.h"

namespace minigames_test {

std::filesystem::path ContentDir();

using level_test::CountingFlow;
using level_test::QueuedFinger;

class MiniGameWorld : public level_test::LevelWorld {
 public:
  MiniGameWorld();
  ~MiniGameWorld() override;
};

}  // namespace minigames_test
