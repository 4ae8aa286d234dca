#pragma once
// The car game's drawings; null without a sprite library (headless logic).
#include <glm/glm.hpp>

#include "engine/render/sprite.h"

namespace minigames::car_art {

inline constexpr glm::vec2 kCarSize{2.0f, 1.5f};

engine::SpritePtr Car(float scale = 1);
engine::SpritePtr Finish(glm::vec2 size);
engine::SpritePtr Block(glm::vec2 size);  // one block of a wall
engine::SpritePtr Tray(glm::vec2 size);

}  // namespace minigames::car_art
