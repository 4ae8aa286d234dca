#pragma once
// The follow-the-path drawings; null without a sprite library.
#include "engine/render/sprite.h"

namespace minigames::path_art {

engine::SpritePtr Token(float size);
engine::SpritePtr Obstacle(float size);
engine::SpritePtr Flag();  // pivot at the foot of the pole

}  // namespace minigames::path_art
