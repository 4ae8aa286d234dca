/*
 * Points the shared content folder at the test content while a world lives, and clears it when the
 * world goes.
 */
#include "tests/minigames/minigame_world.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/common/content_dir.h"

namespace minigames_test {

std::filesystem::path ContentDir() { return PARENTS_CONTENT_DIR; }

MiniGameWorld::MiniGameWorld() {
  minigames::SetContentDir(ContentDir());
  engine::Physics2D::Of(world);
}

MiniGameWorld::~MiniGameWorld() { minigames::SetContentDir({}); }

}  // namespace minigames_test
