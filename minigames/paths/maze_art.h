#pragma once
// The maze's drawings from the run's sprite library; each is null when no
// library is installed (headless logic), and the maze still plays.
#include <vector>

#include "engine/render/sprite.h"

namespace minigames::maze_art {

engine::SpritePtr Floor(float tile);
engine::SpritePtr Wall(float tile);  // pivot on the block's top face: its lip hangs below the tile
engine::SpritePtr Goal(float tile);
engine::SpritePtr Arrow();
engine::SpritePtr Board(glm::vec2 size);
engine::SpritePtr Token(float size);

}  // namespace minigames::maze_art
