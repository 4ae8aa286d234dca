#pragma once
// The drawings of the crowd and sorting levels besides the faces: round face
// cards, group trays, empty holder rings, the found ring and the target's
// frame. Each is null with no sprite library installed (headless logic), and
// the level still plays.
#include <glm/glm.hpp>

#include "engine/core/camera.h"
#include "engine/render/sprite.h"

namespace minigames::sorting_art {

engine::SpritePtr Card(float size, engine::Color main);
// A tray under one group of holders: `cells` columns x rows, 1x4, 4x1 or 2x2.
engine::SpritePtr Tray(glm::ivec2 cells, glm::vec2 size, engine::Color main);
engine::SpritePtr Slot(float size);
engine::SpritePtr Found(float size);
engine::SpritePtr Goal(float size);
engine::SpritePtr Tick(float size);

}  // namespace minigames::sorting_art
