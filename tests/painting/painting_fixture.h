#pragma once
// A painting level in a headless world (tests/support/level_world.h) at
// 540x960, with the game's sprite library installed.
#include "engine/render/sprite_library.h"
#include "tests/support/level_world.h"

namespace painting_test {

using level_test::CountingFlow;
using level_test::QueuedFinger;

// Made before the world and gone after it, so no drawing outlives its art.
struct PaintingArt {
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
};

class PaintingWorld : protected PaintingArt, public level_test::LevelWorld {
 public:
  PaintingWorld();
  ~PaintingWorld() override;
};

}  // namespace painting_test
